// Pointers are rebuilt from Input's snapshot each frame; only the press position carries over.
#include "platform/gui/PointerInput.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace engine {

// Each Update moves the last frame's pointers aside and builds new ones from the touches or,
// without any, from the mouse. A new pointer starts as a copy of the earlier one with the same id,
// then has its position and button flags overwritten, so a drag still knows where it began.
Pointer PointerInput::Previous(int id) {
    for (const Pointer& p : previous_)
        if (p.id == id) return p;
    return Pointer{id, {}, {}, false, false, false};
}

const Pointer* PointerInput::Mouse() {
    for (const Pointer& p : pointers_)
        if (p.id == Pointer::MouseId) return &p;
    return nullptr;
}

void PointerInput::AddMouse(float screenHeight) {
    Pointer mouse = Previous(Pointer::MouseId);
    const Vector2 m = Input::mousePosition();
    // Flips y to the GUI's downward axis: 100 on a 600 pixel high screen becomes 500.
    mouse.position = {m.x, screenHeight - m.y};
    mouse.pressed = Input::GetMouseButtonDown(0);
    mouse.released = Input::GetMouseButtonUp(0);
    mouse.held = Input::GetMouseButton(0) && !mouse.released;  // a click within one frame is over
    if (mouse.pressed) mouse.pressPosition = mouse.position;
    pointers_.push_back(mouse);
}

void PointerInput::AddTouches(float screenHeight) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        Pointer p = Previous(t.fingerId);
        p.position = {t.position.x, screenHeight - t.position.y};
        // A touch that begins and lifts within one frame is reported as both pressed and released,
        // but not held.
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled || t.liftedAtOnce;
        p.pressed = t.phase == TouchPhase::Began;
        p.released = ended;
        p.held = !ended;
        if (p.pressed) p.pressPosition = p.position;
        pointers_.push_back(p);
    }
}

void PointerInput::Update() {
    // The swap must come before the clear, or Previous would find nothing to carry over.
    previous_.swap(pointers_);
    pointers_.clear();
    const float h = float(Screen::height);
    if (Input::touchCount() > 0)
        AddTouches(h);
    else
        AddMouse(h);
}

}  // namespace engine
