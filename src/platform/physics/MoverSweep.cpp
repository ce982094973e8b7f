// Collide-and-slide. Each pass sweeps the capsule along what is left of the motion; on a hit it
// stops a skin's width from the surface and keeps only the part of the rest that runs along
// it. A few passes settle a corner; what is left after them is dropped.
#include "platform/physics/MoverSweep.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::bullet {
namespace {

constexpr int kPasses = 4;
constexpr float kShortestMove = 1e-5f;

// What a mover's sweep meets: static colliders and other movers; never bodies with a
// Rigidbody (the ball is pushed by the mover instead), triggers, switched-off or exempt ones.
class SweepFilter : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepFilter(const ColliderBody& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* other = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == &self_ || !other->collisionEnabled() || other->isTrigger()) return false;
        if (other->mode() != BodyMode::Static && other->mode() != BodyMode::Mover) return false;
        return !IgnoredPairs::Contains(&self_.owner(), &other->owner());
    }

private:
    const ColliderBody& self_;
};

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vector3 normal;
    Vector3 point;
};

SweepHit Sweep(const ColliderBody& mover, Vector3 from, Vector3 to) {
    SweepFilter filter(mover, ToBt(from), ToBt(to));
    const btTransform start(btQuaternion::getIdentity(), ToBt(from));
    const btTransform end(btQuaternion::getIdentity(), ToBt(to));
    PhysicsWorld::Instance()->world().convexSweepTest(&mover.shape(), start, end, filter);
    SweepHit hit;
    if (!filter.hasHit()) return hit;
    hit.hit = true;
    hit.fraction = float(filter.m_closestHitFraction);
    hit.normal = FromBt(filter.m_hitNormalWorld.normalized());
    hit.point = FromBt(filter.m_hitPointWorld);
    return hit;
}

// Which part of the capsule met the surface: below the lower cap's centre, above the upper
// cap's centre, or the side in between.
CollisionFlags Classify(const ColliderBody& mover, Vector3 centre, Vector3 contact) {
    const auto& capsule = static_cast<const btCapsuleShape&>(mover.shape());
    const float halfCylinder = float(capsule.getHalfHeight());
    if (contact.y < centre.y - halfCylinder) return CollisionBelow;
    if (contact.y > centre.y + halfCylinder) return CollisionAbove;
    return CollisionSides;
}

}  // namespace

SlideResult SlideMover(const ColliderBody& mover, Vector3 motion, float skin) {
    const Vector3 start = FromBt(mover.body().getWorldTransform().getOrigin());
    Vector3 position = start;
    Vector3 remaining = motion;
    SlideResult result;
    for (int pass = 0; pass < kPasses; ++pass) {
        const float length = remaining.magnitude();
        if (length < kShortestMove) break;
        const Vector3 direction = remaining / length;
        // Sweep a skin further, so that ending up touching a surface counts as meeting it.
        const float sweep = length + skin;
        const SweepHit hit = Sweep(mover, position, position + direction * sweep);
        if (!hit.hit) {
            position += remaining;
            break;
        }
        // Stop where the gap across the surface is one skin.
        const float approach = std::max(-Vector3::Dot(direction, hit.normal), 0.05f);
        const float travel = std::clamp(hit.fraction * sweep - skin / approach, 0.0f, length);
        position += direction * travel;
        result.flags = CollisionFlags(result.flags | Classify(mover, position, hit.point));
        Vector3 rest = remaining - direction * travel;
        const float into = Vector3::Dot(rest, hit.normal);
        if (into < 0) rest -= hit.normal * into;
        remaining = rest;
    }
    result.moved = position - start;
    return result;
}

}  // namespace engine::bullet
