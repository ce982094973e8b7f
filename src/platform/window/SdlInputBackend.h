// Turns SDL input events into engine::Input's live state, game controllers included.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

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
    static Vector2 WindowToPixels(float windowX, float windowY, const Metrics& metrics);
    // Finger coordinates are 0..1 across the window with y down.
    static Vector2 FingerToPixels(float x, float y, const Metrics& metrics);
    // After the event queue is drained: read the controllers and publish changed keys.
    void Publish();
    // Focus lost: every key and button is let go, so nothing sticks down.
    void ReleaseAll();
    void CloseControllers();

    // The key an SDL keycode stands for; KeyCode::None for keys the game does not read.
    static KeyCode KeyFromSdl(int sdlKeycode);

private:
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);

    std::array<bool, std::size_t(KeyCode::Count)> keyboard_{};  // held on the keyboard
    std::array<bool, std::size_t(KeyCode::Count)> published_{};  // last value written to Input
    std::array<bool, std::size_t(GamepadButton::Count)> publishedPad_{};
    std::vector<_SDL_GameController*> controllers_;
};

}  // namespace engine
