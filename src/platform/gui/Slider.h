// A canvas slider: a value between minValue and maxValue that a pointer sets by pressing and
// dragging along the slider. Each layout moves the fill's right edge and the handle to the
// value; in a mirrored (right-to-left) layout the slider runs from the right. onValueChanged runs with the new value whenever it changes.
#pragma once
#include <cstdint>

#include "platform/gui/Selectable.h"
#include "platform/gui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft };

    RectTransform* fillRect = nullptr;    // stretched from the start to the value
    RectTransform* handleRect = nullptr;  // centred on the value
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float v);              // clamps, rounds for wholeNumbers, notifies on change
    void SetValueWithoutNotify(float v);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnLayout() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(const Pointer& pointer);
    const RectTransform& Track() const;  // the rectangle the value runs along

    float value_ = 0;
};

}  // namespace engine
