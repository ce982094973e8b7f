// Turns SDL input events into engine::Input's live state, game controllers included. Every event
// is written as it comes off the queue, so a press and release between two frames both reach
// Input; controllers are read from their button and axis events, not polled once a frame.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/window/GamepadMapping.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInputBackend {
public:
    // Pixel mapping: window coordinates (top-left origin) to drawable pixels (bottom-left).
    struct Metrics {
        int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
    };

    SdlInputBackend() = default;
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    void HandleEvent(const SDL_Event& event, const Metrics& metrics);
    // The pieces HandleEvent dispatches to (keycodes are SDL's: letters are their ASCII codes).
    void OnKey(int sdlKeycode, bool down, bool repeat);
    // A controller's new state, for the pad with SDL instance id `padId`.
    void OnPad(int padId, const GamepadState& state);
    static Vector2 WindowToPixels(float windowX, float windowY, const Metrics& metrics);
    // Finger coordinates are 0..1 across the window with y down.
    static Vector2 FingerToPixels(float x, float y, const Metrics& metrics);
    // Writes the keys and pad buttons whose state changed.
    void Publish();
    // Focus lost: every key and button is let go, so nothing sticks down.
    void ReleaseAll();
    void CloseControllers();

    // The key an SDL keycode stands for; KeyCode::None for keys the game does not read.
    static KeyCode KeyFromSdl(int sdlKeycode);

private:
    struct Pad {
        int id = -1;
        _SDL_GameController* controller = nullptr;  // null for pads fed through OnPad alone (tests)
        GamepadState state;
    };
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    Pad* FindPad(int id);
    void OnPadEvent(const SDL_Event& event);

    std::array<bool, std::size_t(KeyCode::Count)> keyboard_{};  // held on the keyboard
    std::array<bool, std::size_t(KeyCode::Count)> published_{};  // last value written to Input
    std::array<bool, std::size_t(GamepadButton::Count)> publishedPad_{};
    std::vector<Pad> pads_;
};

}  // namespace engine
