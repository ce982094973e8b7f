// Base of the canvas controls that pointers operate: whether it takes input, and the colour
// tint of its target graphic in each state (normal, hovered by the mouse, pressed, disabled).
// The canvas routes a pointer to the nearest selectable above the topmost graphic it hits.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {

class Graphic;
struct Pointer;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // none: the graphic on this object
    ColorBlock colors;
    bool navigable = true;  // keys and pads can focus it (FocusNavigator); off for in-play HUD controls

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    // Pointer events from the canvas; positions are screen pixels, origin top left.
    virtual void OnPointerDown(const Pointer& pointer);
    virtual void OnPointerUp(const Pointer& pointer);
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerClick() {}
    void SetHovered(bool hovered) { hovered_ = hovered; }
    // Called by each layout: keeps the target's tint on the current state.
    virtual void OnLayout();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Every awake selectable in creation order.
    static const std::vector<Selectable*>& All() { return all_; }

private:
    bool hovered_ = false;
    bool pressed_ = false;
    static inline std::vector<Selectable*> all_;
};

}  // namespace engine
