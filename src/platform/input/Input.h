// One input snapshot per frame. Backends (SDL events, scripts, tests) write the live state;
// the frame loop freezes it with Snapshot() so every component of a frame sees the same input.
// Screen points are pixels with the origin at the bottom left (y up); the GUI pass flips them.
#pragma once
#include <array>
#include <vector>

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
    static int touchCount() { return int(frame_.touches.size()); }
    static const Touch& GetTouch(int index) { return frame_.touches[size_t(index)]; }

    // Live state, written by backends between frames.
    static void SetKey(KeyCode key, bool held) { live_.keys[size_t(key)] = held; }
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(Vector2 position) { live_.mousePosition = position; }
    static void SetTouch(int fingerId, Vector2 position, bool down);
    // Presses that began and ended between two snapshots still show for one frame.
    static void TapKey(KeyCode key);

    static void Snapshot();
    static void Reset();

private:
    static inline InputState live_, frame_, previous_;
    static inline std::vector<KeyCode> releaseAfterFrame_;
};

}  // namespace engine
