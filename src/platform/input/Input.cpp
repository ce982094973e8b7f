// Input snapshot and edge detection.
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::GetMouseButtonDown(int button) {
    return GetMouseButton(button) && !previous_.mouse[size_t(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && !frame_.mouse[size_t(button)] && previous_.mouse[size_t(button)];
}

void Input::SetMouseButton(int button, bool held) {
    if (button >= 0 && button < 3) live_.mouse[size_t(button)] = held;
}

void Input::SetTouch(int fingerId, Vector2 position, bool down) {
    auto it = std::find_if(live_.touches.begin(), live_.touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == live_.touches.end()) {
        if (down) live_.touches.push_back({fingerId, position, {}, TouchPhase::Began});
        return;
    }
    it->deltaPosition = position - it->position;
    it->position = position;
    it->phase = down ? TouchPhase::Moved : TouchPhase::Ended;
}

void Input::TapKey(KeyCode key) {
    live_.keys[size_t(key)] = true;
    releaseAfterFrame_.push_back(key);
}

void Input::TapPadButton(GamepadButton button) {
    live_.pad[size_t(button)] = true;
    padReleaseAfterFrame_.push_back(button);
}

bool Input::AnyPressDown() {
    for (size_t k = 1; k < frame_.keys.size(); ++k)
        if (frame_.keys[k] && !previous_.keys[k]) return true;
    for (size_t b = 1; b < frame_.pad.size(); ++b)
        if (frame_.pad[b] && !previous_.pad[b]) return true;
    for (int m = 0; m < 3; ++m)
        if (GetMouseButtonDown(m)) return true;
    return false;
}

void Input::Snapshot() {
    // Only keys and buttons have edges to detect against the last frame.
    previous_.keys = frame_.keys;
    previous_.mouse = frame_.mouse;
    previous_.pad = frame_.pad;
    frame_ = live_;  // the touch list copies into the capacity it already has
    for (KeyCode key : releaseAfterFrame_) live_.keys[size_t(key)] = false;
    releaseAfterFrame_.clear();
    for (GamepadButton button : padReleaseAfterFrame_) live_.pad[size_t(button)] = false;
    padReleaseAfterFrame_.clear();
    // Ended touches are seen once, then dropped; the others become stationary until they move.
    std::erase_if(live_.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : live_.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::Reset() {
    live_ = frame_ = previous_ = InputState{};
    releaseAfterFrame_.clear();
    padReleaseAfterFrame_.clear();
}

}  // namespace engine
