// Base of everything a canvas draws on its element's rectangle: a colour, whether pointers can
// hit it, and the tint its selectable (a button's state) lays over the colour.
#pragma once
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {

class DrawList;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // pointers hit it (and reach the selectable above it)

    Color FinalColor() const { return color * tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    // Appends this graphic's triangles for the element's last layout.
    virtual void Populate(DrawList& list, const RectTransform& rect) const = 0;

    void Awake() override;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
