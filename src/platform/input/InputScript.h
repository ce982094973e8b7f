// Timed input for headless and windowed runs: key presses, holds and named button clicks, read
// from a small text file so a match or a menu path can be replayed exactly.
//
//   # seconds  action  argument
//   0.5  tap     Return        press and release within one frame (keys, or pad buttons: PadA)
//   1.0  down    UpArrow       hold
//   2.5  up      UpArrow       release
//   3.0  click   BtnPlay       click the canvas button with this name (or Panel/BtnPlay)
//   3.2  slide   CameraAngleSlider 0.8   set the showing slider at this path to a value
//   3.5  wait-panel SquadMenuUI [30]   hold the script until that panel shows; exit 1 after
//                                      the timeout (seconds, default 30), naming the shown panels
//   4.0  expect-text LoadingText 0 %   exit 1 unless that showing label reads the rest of the line
//   9.0  quit                  end the run
//
// A wait delays every later step by as long as it waited, so the times after it count from the
// moment the panel showed.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

namespace engine {

class InputScript {
public:
    enum class Action { Tap, Down, Up, Click, Slide, WaitPanel, ExpectText, Quit };
    static constexpr double MaxTime = 86400;  // seconds: a step time lies in 0..MaxTime
    struct Step {
        double time;  // unscaled seconds since the script started, not counting waits
        Action action;
        KeyCode key = KeyCode::None;
        GamepadButton pad = GamepadButton::None;  // set instead of key for a controller button
        std::string button;  // the button, slider, panel or label named
        int line;
        std::string text;     // expect-text: the text wanted
        double timeout = 30;  // wait-panel: seconds before the script fails
        float value = 0;      // slide: the value set
    };

    // False with a message naming the line on a malformed file.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    // Clicks a named button; returns false when no such button is showing. Each setter returns
    // what it replaces, so that a test can put the game's own back.
    using ClickHandler = std::function<bool(const std::string&)>;
    static ClickHandler SetClickHandler(ClickHandler handler) { return std::exchange(clickHandler_, std::move(handler)); }
    // Sets a named slider's value as a drag would; returns false when no such slider is showing.
    using SlideHandler = std::function<bool(const std::string&, float)>;
    static SlideHandler SetSlideHandler(SlideHandler handler) { return std::exchange(slideHandler_, std::move(handler)); }
    // What the game shows, for waits and expectations: whether a panel is showing, the names
    // of the panels showing, and the text of a showing label (nothing when none is showing).
    struct Queries {
        std::function<bool(const std::string&)> panelShown;
        std::function<std::vector<std::string>()> shownPanels;
        std::function<std::optional<std::string>(const std::string&)> shownText;
    };
    static Queries SetQueries(Queries queries) { return std::exchange(queries_, std::move(queries)); }

    // Applies every step due by `now` (unscaled seconds); call once per frame before the frame runs.
    void Apply(double now);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    static void Press(const Step& step, bool held);
    bool ParseLine(const std::string& line, int number, double& previous, std::string& error);
    // False while a wait holds the script; a failed wait or expectation ends the run.
    bool Run(const Step& step, double now);
    void Fail(const Step& step, const std::string& why);

    std::vector<Step> steps_;
    size_t next_ = 0;
    double delay_ = 0;         // seconds the waits so far have held the script
    double waitStarted_ = -1;  // when the current wait began, or -1
    static inline ClickHandler clickHandler_;
    static inline SlideHandler slideHandler_;
    static inline Queries queries_;
};

}  // namespace engine
