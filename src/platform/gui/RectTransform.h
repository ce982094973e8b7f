// Layout of a canvas element relative to its parent's rectangle, in canvas units with y up:
// anchors (fractions of the parent's rectangle, (0, 0) its bottom left), the pivot (fraction of
// the element's own rectangle), the pivot's offset from the anchors' reference point, and the
// size added to the anchors' span. The object's Transform adds on top: its local position moves
// the element, its local scale and rotation turn and scale it about the pivot (entrance
// animations use these). The canvas lays every element out once before and once after the GUI
// pass; the results below are the last layout's.
#pragma once
#include "platform/core/Component.h"
#include "platform/gui/Affine2D.h"
#include "platform/gui/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    // Keeps this element and everything below it left to right in a right-to-left layout
    // (a pitch diagram, a bracket whose sides mean teams, a clock face).
    bool keepLeftToRight = false;

    // Fills the parent, `inset` canvas units in from each edge.
    void Stretch(float inset = 0);
    // Anchored at one point of the parent (fractions), the same point of itself as the pivot.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The element's rectangle in its own space: the pivot at the origin, y up, canvas units.
    const Rect& rect() const { return rect_; }
    // From the element's own space to screen pixels (origin top left, y down).
    const Affine2D& localToScreen() const { return toScreen_; }
    // The smallest screen rectangle (pixels, top left origin) around the element.
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    Canvas* canvas() const { return canvas_; }
    float canvasScale() const { return canvasScale_; }  // pixels per canvas unit
    // The last layout placed this element mirrored (right to left).
    bool mirrored() const { return mirrored_; }

    // The layout step: places this element in its parent's rectangle; `mirrored` reads the
    // anchors, pivot and offsets from the parent's right edge instead of its left.
    void Compute(const Rect& parentRect, const Affine2D& parentToScreen, Canvas* canvas, float canvasScale,
                 bool mirrored = false);
    // The canvas root: the whole canvas, mapped onto the screen.
    void SetRoot(const Rect& canvasRect, const Affine2D& canvasToScreen, Canvas* canvas, float canvasScale,
                 bool mirrored = false);

    // The element of `object`, adding one when it has none.
    static RectTransform* Require(GameObject* object);

private:
    Rect rect_;
    Affine2D toScreen_;
    Canvas* canvas_ = nullptr;
    float canvasScale_ = 1;
    bool mirrored_ = false;
};

}  // namespace engine
