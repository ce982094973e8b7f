// One input snapshot per frame. Backends (SDL events, scripts, tests) write the live state as
// events arrive; the frame loop freezes it with Snapshot() so every component of a frame sees the
// same input. Presses and releases are counted as they happen, so a key or button that goes down
// and up between two snapshots still shows as pressed, held and released in the next frame.
// Screen points are pixels with the origin at the bottom left (y up); the GUI pass flips them.
#pragma once
#include <algorithm>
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
    bool liftedAtOnce = false;  // lifted before any frame saw it: a tap, pressed and released
};

// Held state at the end of a frame's interval, and the edges seen during it.
template <size_t N>
struct ButtonStates {
    std::array<bool, N> held{}, wentDown{}, wentUp{};

    void Set(size_t i, bool down) {
        if (down == held[i]) return;
        (down ? wentDown : wentUp)[i] = true;
        held[i] = down;
    }
    // A tap within one interval counts as held in its frame.
    bool Held(size_t i) const { return held[i] || wentDown[i]; }
    bool AnyDown(size_t first = 0) const {
        return std::find(wentDown.begin() + first, wentDown.end(), true) != wentDown.end();
    }
    void ClearEdges() {
        wentDown.fill(false);
        wentUp.fill(false);
    }
};

struct InputState {
    ButtonStates<size_t(KeyCode::Count)> keys;
    ButtonStates<3> mouse;  // left, right, middle
    ButtonStates<size_t(GamepadButton::Count)> pad;  // held on any connected controller
    int padsConnected = 0;
    Vector2 mousePosition;
    std::vector<Touch> touches;
};

class Input {
public:
    // Frame view.
    static bool GetKey(KeyCode key) { return frame_.keys.Held(size_t(key)); }
    static bool GetKeyDown(KeyCode key) { return frame_.keys.wentDown[size_t(key)]; }
    static bool GetKeyUp(KeyCode key) { return frame_.keys.wentUp[size_t(key)]; }
    static bool GetMouseButton(int button) { return ValidMouse(button) && frame_.mouse.Held(size_t(button)); }
    static bool GetMouseButtonDown(int button) { return ValidMouse(button) && frame_.mouse.wentDown[size_t(button)]; }
    static bool GetMouseButtonUp(int button) { return ValidMouse(button) && frame_.mouse.wentUp[size_t(button)]; }
    static Vector2 mousePosition() { return frame_.mousePosition; }
    static bool GetPadButton(GamepadButton b) { return frame_.pad.Held(size_t(b)); }
    static bool GetPadButtonDown(GamepadButton b) { return frame_.pad.wentDown[size_t(b)]; }
    static bool GetPadButtonUp(GamepadButton b) { return frame_.pad.wentUp[size_t(b)]; }
    static bool padConnected() { return frame_.padsConnected > 0; }
    // Any key, controller button or mouse button went down in this frame.
    static bool AnyPressDown();
    static int touchCount() { return int(frame_.touches.size()); }
    static const Touch& GetTouch(int index) { return frame_.touches[size_t(index)]; }

    // Live state, written by backends between frames in the order things happen.
    static void SetKey(KeyCode key, bool held) { live_.keys.Set(size_t(key), held); }
    static void SetMouseButton(int button, bool held) {
        if (ValidMouse(button)) live_.mouse.Set(size_t(button), held);
    }
    static void SetMousePosition(Vector2 position) { live_.mousePosition = position; }
    static void SetPadButton(GamepadButton b, bool held) { live_.pad.Set(size_t(b), held); }
    static void SetPadsConnected(int count) { live_.padsConnected = count; }
    static void SetTouch(int fingerId, Vector2 position, bool down);
    static void TapKey(KeyCode key) {
        SetKey(key, true);
        SetKey(key, false);
    }
    static void TapPadButton(GamepadButton button) {
        SetPadButton(button, true);
        SetPadButton(button, false);
    }

    static void Snapshot();
    static void Reset();

private:
    static bool ValidMouse(int button) { return button >= 0 && button < 3; }

    static inline InputState live_, frame_;
};

}  // namespace engine
