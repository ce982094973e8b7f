// One input snapshot per frame. Backends (SDL events, scripts, tests) write the live state;
// the frame loop freezes it with Snapshot() so every component of a frame sees the same input.
// Screen points are pixels with the origin at the bottom left (y up); the GUI pass flips them.
#pragma once
#include <array>
#include <vector>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    std::array<bool, size_t(KeyCode::Count)> keys{};
    std::array<bool, 3> mouse{};
    std::array<bool, size_t(GamepadButton::Count)> pad{};  // held on any connected controller
    int padsConnected = 0;
    Vector2 mousePosition;
    std::vector<Touch> touches;
};

class Input {
public:
    // Frame view.
    static bool GetKey(KeyCode key) { return frame_.keys[size_t(key)]; }
    static bool GetKeyDown(KeyCode key) { return frame_.keys[size_t(key)] && !previous_.keys[size_t(key)]; }
    static bool GetKeyUp(KeyCode key) { return !frame_.keys[size_t(key)] && previous_.keys[size_t(key)]; }
    static bool GetMouseButton(int button) { return button >= 0 && button < 3 && frame_.mouse[size_t(button)]; }
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition() { return frame_.mousePosition; }
    static bool GetPadButton(GamepadButton b) { return frame_.pad[size_t(b)]; }
    static bool GetPadButtonDown(GamepadButton b) { return frame_.pad[size_t(b)] && !previous_.pad[size_t(b)]; }
    static bool padConnected() { return frame_.padsConnected > 0; }
    // Any key, controller button or mouse button went down in this frame.
    static bool AnyPressDown();
    static int touchCount() { return int(frame_.touches.size()); }
    static const Touch& GetTouch(int index) { return frame_.touches[size_t(index)]; }

    // Live state, written by backends between frames.
    static void SetKey(KeyCode key, bool held) { live_.keys[size_t(key)] = held; }
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(Vector2 position) { live_.mousePosition = position; }
    static void SetPadButton(GamepadButton b, bool held) { live_.pad[size_t(b)] = held; }
    static void SetPadsConnected(int count) { live_.padsConnected = count; }
    static void SetTouch(int fingerId, Vector2 position, bool down);
    // Presses that began and ended between two snapshots still show for one frame.
    static void TapKey(KeyCode key);
    static void TapPadButton(GamepadButton button);

    static void Snapshot();
    static void Reset();

private:
    static inline InputState live_, frame_, previous_;
    static inline std::vector<KeyCode> releaseAfterFrame_;
    static inline std::vector<GamepadButton> padReleaseAfterFrame_;
};

}  // namespace engine
