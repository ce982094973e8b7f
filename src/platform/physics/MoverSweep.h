// Collide-and-slide for character movers: sweeps the mover's capsule with Bullet and slides the
// rest of the motion along what it meets. Internal to the physics module.
#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/CollisionFlags.h"

namespace engine::bullet {

class ColliderBody;

struct SlideResult {
    Vector3 moved;  // displacement actually made
    CollisionFlags flags = CollisionNone;
};

// Moves the mover's capsule from its present pose by up to `motion`, stopping `skin` short of
// static colliders and other movers. Touches nothing; the caller applies the result.
SlideResult SlideMover(const ColliderBody& mover, Vector3 motion, float skin);

}  // namespace engine::bullet
