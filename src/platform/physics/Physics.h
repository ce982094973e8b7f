// The physics scene: gravity, ray casts, collision exemptions and the fixed step.
//
// Init() hooks the step and the contact callbacks into the frame loop; the first collider that
// wakes calls it for you. A fixed step is split into substeps when a fast dynamic body nears
// something it could pass through (a 60 m/s shot at a post takes about 30; a rolling ball or a
// shot in open air one). OnCollisionEnter reaches the enabled components of both objects after
// the step, never from inside Bullet, with the velocities from just before the impact.
#pragma once
#include <limits>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    // Every layer but "Ignore Raycast": the mask ray casts use when given none.
    static constexpr int DefaultRaycastLayers = ~(1 << LayerMask::IgnoreRaycast);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static void Init();
    // Removes the frame-loop hooks; bodies stay where they are.
    static void Shutdown();

    static Vector3 gravity();
    static void SetGravity(Vector3 metresPerSecondSquared);

    // Nearest hit along the ray within maxDistance on the layers of layerMask. A ray that starts
    // inside a collider does not hit it. The direction need not be unit length; zero hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The same into a caller's list (cleared first), which keeps its capacity between frames.
    static void RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

    // Exempts the pair from colliding with each other (ignore = false lifts it). Setting a state
    // twice is the same as once. Disabling either collider ends its exemptions.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // One fixed step of dt seconds: follows moved transforms, steps Bullet, writes dynamic
    // poses back and records the contacts that began.
    static void Step(float dt);
    // Delivers OnCollisionEnter for the contacts recorded since the last call.
    static void DispatchContacts();

    // Substeps used by the last Step, for tests and the profiler.
    static int lastSubstepCount();
    // How deep the two most overlapping character movers stand in each other, metres; they part
    // as they move, so this stays within a few centimetres.
    static float DeepestMoverOverlap();
};

}  // namespace engine
