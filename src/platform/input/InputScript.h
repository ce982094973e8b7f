// Timed input for headless and windowed runs: key presses, holds and named button clicks, read
// from a small text file so a match or a menu path can be replayed exactly.
//
//   # seconds  action  argument
//   0.5  tap     Return        press and release within one frame (keys, or pad buttons: PadA)
//   1.0  down    UpArrow       hold
//   2.5  up      UpArrow       release
//   3.0  click   BtnPlay       click the canvas button with this name
//   9.0  quit                  end the run
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

namespace engine {

class InputScript {
public:
    enum class Action { Tap, Down, Up, Click, Quit };
    static constexpr double MaxTime = 86400;  // seconds: a step time lies in 0..MaxTime
    struct Step {
        double time;  // unscaled seconds since the script started
        Action action;
        KeyCode key = KeyCode::None;
        GamepadButton pad = GamepadButton::None;  // set instead of key for a controller button
        std::string button;
        int line;
    };

    // False with a message naming the line on a malformed file.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    // Clicks a named button; returns false when no such button is showing.
    using ClickHandler = std::function<bool(const std::string&)>;
    static void SetClickHandler(ClickHandler handler) { clickHandler_ = std::move(handler); }

    // Applies every step due by `now` (unscaled seconds); call once per frame before the frame runs.
    void Apply(double now);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    static void Press(const Step& step, bool held);
    std::vector<Step> steps_;
    size_t next_ = 0;
    static inline ClickHandler clickHandler_;
};

}  // namespace engine
