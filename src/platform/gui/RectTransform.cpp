// Anchor layout: the anchors span part of the parent, sizeDelta adds to it, the pivot sits at
// the anchors' reference point plus anchoredPosition.
#include "platform/gui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

// Turns anchors, pivot, offsets and the object's Transform into a rectangle around the pivot and a
// matrix to screen pixels. Stretch and Place just write layout fields; nothing moves until Compute
// runs with the parent's finished rectangle and matrix, so parents must be laid out before their
// children. SetRoot starts that chain at the canvas. ScreenBounds and ContainsScreenPoint read the
// stored results, so they answer for the last layout.
void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The anchors span the whole parent, so the size is the parent's plus this: an inset of 10 in
    // a 200 wide parent gives 180, centred by the middle pivot.
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Compute(const Rect& parent, const Affine2D& parentToScreen, Canvas* canvas, float canvasScale,
                            bool mirrored) {
    // Mirroring reflects x about the parent's middle: anchors and pivot as 1 - x (min and max
    // trade places), offsets negated.
    const float sign = mirrored ? -1.0f : 1.0f;
    // Example: parent x 0 to 200, anchor and pivot x 0, offset 10, width 50 covers 10 to 60.
    // Mirrored, anchor and pivot become 1 and the offset -10, so the pivot lands at 190 and the
    // element covers 140 to 190.
    const float minX = mirrored ? 1 - anchorMax.x : anchorMin.x;
    const float maxX = mirrored ? 1 - anchorMin.x : anchorMax.x;
    const Vector2 pv(mirrored ? 1 - pivot.x : pivot.x, pivot.y);
    const Vector2 lo(parent.x + minX * parent.width, parent.y + anchorMin.y * parent.height);
    const Vector2 hi(parent.x + maxX * parent.width, parent.y + anchorMax.y * parent.height);
    const Vector2 size = (hi - lo) + sizeDelta;
    const Vector2 at(lo.x + (hi.x - lo.x) * pv.x + sign * anchoredPosition.x,
                     lo.y + (hi.y - lo.y) * pv.y + anchoredPosition.y);
    // Stored relative to the pivot, so that the rotation and scale below turn about it.
    rect_ = Rect(-pv.x * size.x, -pv.y * size.y, size.x, size.y);
    mirrored_ = mirrored;

    const Transform* t = transform();
    // Only the x and y of the turned axes are used, so a turn about x or y shows as flat
    // foreshortening.
    const Vector3 xAxis = t->localRotation * Vector3(t->localScale.x, 0, 0);
    const Vector3 yAxis = t->localRotation * Vector3(0, t->localScale.y, 0);
    const Affine2D local = Affine2D::Translate(at.x + sign * t->localPosition.x, at.y + t->localPosition.y) *
                           Affine2D::Axes({xAxis.x, xAxis.y}, {yAxis.x, yAxis.y});
    toScreen_ = parentToScreen * local;
    canvas_ = canvas;
    canvasScale_ = canvasScale;
}

void RectTransform::SetRoot(const Rect& canvasRect, const Affine2D& canvasToScreen, Canvas* canvas, float canvasScale,
                            bool mirrored) {
    rect_ = canvasRect;
    mirrored_ = mirrored;
    toScreen_ = canvasToScreen;
    canvas_ = canvas;
    canvasScale_ = canvasScale;
}

Rect RectTransform::ScreenBounds() const {
    // Under rotation any corner can be the outermost one, so the extremes are taken over all four.
    const Vector2 corners[4] = {toScreen_.Apply({rect_.xMin(), rect_.yMin()}), toScreen_.Apply({rect_.xMax(), rect_.yMin()}),
                                toScreen_.Apply({rect_.xMax(), rect_.yMax()}), toScreen_.Apply({rect_.xMin(), rect_.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    // Testing in the element's own space keeps the hit exact for turned elements, where
    // ScreenBounds would be too large.
    return rect_.Contains(toScreen_.Inverse().Apply(p));
}

RectTransform* RectTransform::Require(GameObject* object) {
    if (RectTransform* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

}  // namespace engine
