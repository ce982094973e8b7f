// Box-shaped collider: ground, boards, goal frame parts, nets.
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full edge lengths in local units.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 localSize);

protected:
    bullet::ShapeDesc DescribeShape() const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
