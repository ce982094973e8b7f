// Builds Bullet's shape for a collider at the object's scale. Internal to the physics module.
#pragma once
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/physics/ShapeDesc.h"

class btConvexShape;

namespace engine::bullet {

struct BuiltShape {
    std::unique_ptr<btConvexShape> shape;
    float smallestHalfExtent = 0;  // thinnest half-dimension, metres: how far a substep may carry it
};

BuiltShape BuildShape(const ShapeDesc& desc, Vector3 lossyScale);

}  // namespace engine::bullet
