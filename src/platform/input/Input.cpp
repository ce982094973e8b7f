// Input snapshot: the live edges are handed to the frame, then cleared.
#include "platform/input/Input.h"

namespace engine {

void Input::SetTouch(int fingerId, Vector2 position, bool down) {
    auto it = std::find_if(live_.touches.begin(), live_.touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == live_.touches.end()) {
        if (down) live_.touches.push_back({fingerId, position, {}, TouchPhase::Began});
        return;
    }
    it->deltaPosition = position - it->position;
    it->position = position;
    if (it->phase == TouchPhase::Began)
        it->liftedAtOnce = !down;  // no frame has seen it yet: it keeps its press
    else
        it->phase = down ? TouchPhase::Moved : TouchPhase::Ended;
}

// Index 0 of keys and pad buttons is None.
bool Input::AnyPressDown() { return frame_.keys.AnyDown(1) || frame_.pad.AnyDown(1) || frame_.mouse.AnyDown(); }

void Input::Snapshot() {
    frame_ = live_;  // the touch list copies into the capacity it already has
    live_.keys.ClearEdges();
    live_.mouse.ClearEdges();
    live_.pad.ClearEdges();
    // Ended touches and taps are seen once, then dropped; the others stay still until they move.
    std::erase_if(live_.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.liftedAtOnce; });
    for (Touch& t : live_.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::Reset() { live_ = frame_ = InputState{}; }

}  // namespace engine
