// Sphere-shaped collider: the ball.
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// Keeps a ball's local radius, 0.5 by default, and supplies it to the Collider base through
// DescribeShape.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float localRadius);

protected:
    bullet::ShapeDesc DescribeShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
