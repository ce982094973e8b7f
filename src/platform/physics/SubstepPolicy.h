// How many substeps a fixed step needs so that no dynamic body passes through what it meets.
// Internal to the physics module.
#pragma once
#include <vector>

class btBroadphaseInterface;

namespace engine::bullet {

class ColliderBody;

// A dynamic body may travel a fraction of (its thickness + the obstacle's) per substep, for
// each obstacle within its reach this step. Open air and a quiet ball cost one substep.
int SubstepsFor(const std::vector<ColliderBody*>& bodies, btBroadphaseInterface& broadphase, float dt);

}  // namespace engine::bullet
