// Substeps from speed and proximity. A substep may carry a body 30 % of the sum of its and the
// obstacle's half-thickness. Measured with a 0.11 m ball on 6 and 12 cm posts (capsules and
// boxes) at 35-120 m/s against a reference of 64-200 substeps: head-on shots rebound with
// exactly the set bounciness, off-centre ones leave within about 15 degrees of the reference
// direction (20 for the most grazing); at 100 % glancing shots could pass through the post.
#include "platform/physics/SubstepPolicy.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderBody.h"
#include "platform/physics/IgnoredPairs.h"

namespace engine::bullet {
namespace {

constexpr float kTravelFraction = 0.3f;
// Caps the cost of a runaway body: 130 m/s still moves under 0.05 m per substep.
constexpr int kMaxSubsteps = 64;

// The thinnest obstacle a moving body may meet during the step.
class ThinnestObstacle : public btBroadphaseAabbCallback {
public:
    explicit ThinnestObstacle(const ColliderBody& mover) : mover_(mover) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const ColliderBody* other = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // A stale box is an old one: the step keeps boxes stale only out of every dynamic body's reach.
        if (other && other != &mover_ && !other->boxStale() && other->collisionEnabled() && !other->isTrigger() &&
            !IgnoredPairs::Contains(&mover_.owner(), &other->owner()))
            thinnest = std::min(thinnest, other->smallestHalfExtent());
        return true;
    }

    float thinnest = INFINITY;

private:
    const ColliderBody& mover_;
};

int SubstepsFor(const ColliderBody& body, btBroadphaseInterface& broadphase, float dt) {
    if (body.mode() != BodyMode::Dynamic || !body.collisionEnabled() || !body.body().isActive()) return 1;
    const float travel = float(body.body().getLinearVelocity().length()) * dt;
    if (travel <= 0.0f) return 1;
    btVector3 lo, hi;
    body.StepBounds(dt, lo, hi);
    ThinnestObstacle obstacle(body);
    broadphase.aabbTest(lo, hi, obstacle);
    if (!std::isfinite(obstacle.thinnest)) return 1;
    const float allowed = kTravelFraction * (body.smallestHalfExtent() + obstacle.thinnest);
    return int(std::min(std::ceil(travel / allowed), float(kMaxSubsteps)));
}

}  // namespace

int SubstepsFor(const std::vector<ColliderBody*>& bodies, btBroadphaseInterface& broadphase, float dt) {
    int substeps = 1;
    for (const ColliderBody* body : bodies) substeps = std::max(substeps, SubstepsFor(*body, broadphase, dt));
    return substeps;
}

}  // namespace engine::bullet
