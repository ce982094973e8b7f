// Capsule-shaped collider: posts, crossbars, bodies that do not walk.
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float localRadius);
    // Full length including both caps; below 2 x radius the capsule is a sphere.
    float height() const { return height_; }
    void SetHeight(float localHeight);
    // Axis of the capsule in local space: 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    bullet::ShapeDesc DescribeShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
