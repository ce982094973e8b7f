// Box collider shape.
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ShapeDesc.h"

namespace engine {

// Keeps a box's edge lengths, reports each change through ShapeChanged and packs them into a shape
// description on request.
void BoxCollider::SetSize(Vector3 localSize) {
    size_ = localSize;
    ShapeChanged();
}

bullet::ShapeDesc BoxCollider::DescribeShape() const {
    bullet::ShapeDesc desc;
    desc.kind = bullet::ShapeDesc::Kind::Box;
    desc.size = size_;
    return desc;
}

}  // namespace engine
