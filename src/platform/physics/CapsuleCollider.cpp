// Capsule collider shape.
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/ShapeDesc.h"

namespace engine {

// Holds a capsule's dimensions and axis; each setter stores its value before calling ShapeChanged,
// so a description made from then on has the new value.
void CapsuleCollider::SetRadius(float localRadius) {
    radius_ = localRadius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float localHeight) {
    height_ = localHeight;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Out-of-range axes go to the nearest valid one: 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

bullet::ShapeDesc CapsuleCollider::DescribeShape() const {
    bullet::ShapeDesc desc;
    desc.kind = bullet::ShapeDesc::Kind::Capsule;
    desc.radius = radius_;
    desc.height = height_;
    desc.axis = direction_;
    return desc;
}

}  // namespace engine
