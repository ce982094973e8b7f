// One contact that began during a step, kept until the frame loop delivers it. Internal to the
// physics module.
#pragma once
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::bullet {

struct ContactEvent {
    Collider* a = nullptr;  // nullptr once the collider is gone
    Collider* b = nullptr;
    Vector3 point;
    Vector3 normal;            // from b toward a
    Vector3 relativeVelocity;  // b's minus a's at the point, before the solver acted
};

}  // namespace engine::bullet
