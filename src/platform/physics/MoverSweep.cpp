// Collide-and-slide. Each pass sweeps the capsule along what is left of the motion; on a hit it
// stops a skin's width from the surface and keeps only the part of the rest that runs along
// it. A few passes settle a corner; what is left after them is dropped.
//
// The sweep picks what it may meet itself, by box, from the world's short list of bodies. Level
// ground under the whole sweep is met analytically: Bullet's sweep of a capsule against a big
// box iterates GJK and EPA, and every footballer touches the grass every frame.
#include "platform/physics/MoverSweep.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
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
bool Meets(const ColliderBody& self, const ColliderBody& other) {
    if (&other == &self || !other.collisionEnabled() || other.isTrigger()) return false;
    if (other.mode() != BodyMode::Static && other.mode() != BodyMode::Mover) return false;
    return !IgnoredPairs::Contains(&self.owner(), &other.owner());
}

// The capsule's box at both ends of a sweep, and the height of its lowest point at the start.
struct SweptBox {
    btVector3 lo, hi;
    btScalar feet;
};

SweptBox BoxAround(const btConvexShape& capsule, const btTransform& start, const btTransform& end) {
    SweptBox box;
    btVector3 endLo, endHi;
    capsule.getAabb(start, box.lo, box.hi);
    capsule.getAabb(end, endLo, endHi);
    box.feet = box.lo.y();
    box.lo.setMin(endLo);
    box.hi.setMax(endHi);
    return box;
}

// A static unrotated box whose flat top lies under the whole sweep, with the capsule starting on
// or above it: the capsule can only meet that top face. Gives the face's height.
bool FlatTopUnder(const ColliderBody& other, const SweptBox& swept, btScalar& top) {
    if (other.mode() != BodyMode::Static || other.shape().getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btTransform& pose = other.body().getWorldTransform();
    if (!(pose.getBasis() == btMatrix3x3::getIdentity())) return false;
    const auto& box = static_cast<const btBoxShape&>(other.shape());
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3& centre = pose.getOrigin();
    top = centre.y() + half.y();
    // Bullet rounds a box's edges by its margin; only the face inside them is flat.
    const btScalar flatX = half.x() - box.getMargin(), flatZ = half.z() - box.getMargin();
    return swept.feet >= top && swept.lo.x() >= centre.x() - flatX && swept.hi.x() <= centre.x() + flatX &&
           swept.lo.z() >= centre.z() - flatZ && swept.hi.z() <= centre.z() + flatZ;
}

// The capsule's lowest point descends onto the plane y = top.
void SweepOntoFlatTop(const btCollisionObject& object, btScalar top, const SweptBox& swept, const btVector3& from,
                      const btVector3& to, btCollisionWorld::ClosestConvexResultCallback& closest) {
    const btScalar drop = from.y() - to.y();
    if (!(drop > 0)) return;
    const btScalar fraction = (swept.feet - top) / drop;
    if (fraction > 1 || !(fraction < closest.m_closestHitFraction)) return;
    btVector3 normal(0, 1, 0);
    btVector3 point = from.lerp(to, fraction);
    point.setY(top);
    btCollisionWorld::LocalConvexResult hit(&object, nullptr, normal, point, fraction);
    closest.addSingleResult(hit, true);
}

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vector3 normal;
    Vector3 point;
};

SweepHit Sweep(const ColliderBody& mover, Vector3 from, Vector3 to) {
    const btVector3 btFrom = ToBt(from), btTo = ToBt(to);
    const btTransform start(btQuaternion::getIdentity(), btFrom);
    const btTransform end(btQuaternion::getIdentity(), btTo);
    const SweptBox swept = BoxAround(mover.shape(), start, end);
    btCollisionWorld::ClosestConvexResultCallback closest(btFrom, btTo);
    for (ColliderBody* other : PhysicsWorld::Instance()->bodies()) {
        btRigidBody& body = other->body();
        const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(swept.lo, swept.hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        if (!Meets(mover, *other)) continue;
        btScalar top;
        if (FlatTopUnder(*other, swept, top))
            SweepOntoFlatTop(body, top, swept, btFrom, btTo, closest);
        else
            btCollisionWorld::objectQuerySingle(&mover.shape(), start, end, &body, body.getCollisionShape(),
                                                body.getWorldTransform(), closest, 0);
    }
    SweepHit hit;
    if (!closest.hasHit()) return hit;
    hit.hit = true;
    hit.fraction = float(closest.m_closestHitFraction);
    hit.normal = FromBt(closest.m_hitNormalWorld.normalized());
    hit.point = FromBt(closest.m_hitPointWorld);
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
