// State tint and registration.
#include "platform/gui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"

namespace engine {

// Keeps a shared list of awake controls and turns each one's state into a tint. Awake registers
// the control and OnDestroy takes it out again, while pointer events merely set flags that the
// next OnLayout reads.
void Selectable::Awake() {
    RectTransform::Require(gameObject());
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    // Room for every screen's controls from the first: one built hidden (the replay's) wakes in play.
    if (all_.capacity() < 256) all_.reserve(256);
    all_.push_back(this);
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    CanvasSystem::Forget(this);
    // Runs after the flags are cleared, so a control hidden while pressed doesn't keep its pressed
    // tint.
    OnLayout();
}

void Selectable::OnDestroy() {
    CanvasSystem::Forget(this);
    FocusNavigator::Forget(this);
    std::erase(all_, this);
}

void Selectable::OnPointerDown(const Pointer&) { pressed_ = true; }
void Selectable::OnPointerUp(const Pointer&) { pressed_ = false; }

void Selectable::OnLayout() {
    if (!targetGraphic) return;
    Color c = colors.normalColor;
    // The order is the priority: disabled beats pressed, and pressed beats hovered.
    if (!interactable)
        c = colors.disabledColor;
    else if (pressed_)
        c = colors.pressedColor;
    else if (hovered_)
        c = colors.highlightedColor;
    targetGraphic->SetTint(c * colors.colorMultiplier);
}

}  // namespace engine
