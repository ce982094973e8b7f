// Sphere collider shape.
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ShapeDesc.h"

namespace engine {

// The radius is stored before ShapeChanged is called, and DescribeShape hands it on in local
// units, without scale or clamping.
void SphereCollider::SetRadius(float localRadius) {
    radius_ = localRadius;
    ShapeChanged();
}

bullet::ShapeDesc SphereCollider::DescribeShape() const {
    bullet::ShapeDesc desc;
    desc.kind = bullet::ShapeDesc::Kind::Sphere;
    desc.radius = radius_;
    return desc;
}

}  // namespace engine
