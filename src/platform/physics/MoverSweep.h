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
// static colliders and other movers, and stepping out of movers it overlaps. Touches nothing;
// the caller applies the result.
SlideResult SlideMover(const ColliderBody& mover, Vector3 motion, float skin);

// The deepest overlap between two movers that meet each other, metres (0 when none).
float DeepestMoverOverlap();

}  // namespace engine::bullet
