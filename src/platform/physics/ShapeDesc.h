// A collider's shape in local units, as a subclass describes it. Internal to the physics module.
#pragma once
#include "platform/math/Vector3.h"

namespace engine::bullet {

struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 size;       // box: full edge lengths
    float radius = 0;   // sphere, capsule
    float height = 0;   // capsule: full length including the caps
    int axis = 1;       // capsule: 0 = X, 1 = Y, 2 = Z
};

}  // namespace engine::bullet
