// Slider value, pointer mapping and visuals.
#include "platform/gui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gui/PointerInput.h"
#include "platform/gui/RectTransform.h"

namespace engine {

// Holds a number within a range and converts it both ways: pointer position to value, and value to
// anchors of the fill and handle. Pointer input goes through SetValue, which clamps and notifies,
// and OnLayout later reads the stored value back to place the visuals.
float Slider::Clamped(float v) const {
    // The limits may be given in either order; std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    return std::fabs(span) < 1e-9f ? 0.0f : (value_ - minValue) / span;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamped(v); }

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    // Dragging within the same whole number gives an equal value, so listeners aren't called
    // again.
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

const RectTransform& Slider::Track() const {
    // The handle's parent is preferred, then the fill's, then the slider itself, so the pointer is
    // measured along the area those parts move in.
    for (RectTransform* part : {handleRect, fillRect})
        if (part && part->transform()->parent())
            if (auto* area = part->transform()->parent()->gameObject()->GetComponent<RectTransform>()) return *area;
    return *gameObject()->GetComponent<RectTransform>();
}

void Slider::SetFromPointer(const Pointer& pointer) {
    const RectTransform& track = Track();
    const Vector2 local = track.localToScreen().Inverse().Apply(pointer.position);
    const Rect& r = track.rect();
    // At 30 units into a 120 wide track t is 0.25: with limits 0 and 10 the value is 2.5, or 7.5
    // when reversed.
    float t = r.width > 0 ? (local.x - r.x) / r.width : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    // The value runs the other way in a mirrored layout, as the fill and the handle do.
    if ((direction == Direction::RightToLeft) != track.mirrored()) t = 1 - t;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    SetFromPointer(pointer);
}

void Slider::OnDrag(const Pointer& pointer) { SetFromPointer(pointer); }

void Slider::OnLayout() {
    Selectable::OnLayout();
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    // Mirroring is left out here because RectTransform::Compute reflects the anchors itself.
    const bool forward = direction == Direction::LeftToRight;
    if (fillRect) {
        fillRect->anchorMin.x = forward ? 0 : 1 - t;
        fillRect->anchorMax.x = forward ? t : 1;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = forward ? t : 1 - t;
}

}  // namespace engine
