// Collide-and-slide. Each pass sweeps the capsule along what is left of the motion; on a hit it
// stops a skin's width from the surface and keeps only the part of the rest that runs along
// it. A few passes settle a corner; what is left after them is dropped.
//
// Other movers are met directly: both capsules stay upright, so a sweep is a circle moving in
// the ground plane while their heights overlap, and an overlap needs no penetration solver.
// A move first picks the few movers within its reach, and its passes look at those only.
// Static colliders come from the broadphase, by the sweep's box. Level ground under the whole
// sweep is met analytically too: Bullet's sweep of a capsule against a big box iterates GJK and
// EPA, and every footballer touches the grass every frame.
#include "platform/physics/MoverSweep.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::bullet {
namespace {

constexpr int kPasses = 4;
constexpr float kShortestMove = 1e-5f;
// Added to a move's reach when picking the movers it may meet, for rounding along the passes.
constexpr btScalar kReachSlack = 1e-3f;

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

// A mover's capsule in the world: the axis is vertical through `centre`.
struct Upright {
    btVector3 centre;
    btScalar radius, halfCylinder;

    explicit Upright(const ColliderBody& mover)
        : centre(mover.body().getWorldTransform().getOrigin()),
          radius(mover.capsuleRadius()),
          halfCylinder(mover.capsuleHalfCylinder()) {}
    // Half the size of its box, as Bullet's capsule gives it for an upright pose.
    btVector3 HalfExtent() const { return {radius, radius + halfCylinder, radius}; }
    btScalar Bottom() const { return centre.y() - halfCylinder - radius; }
    btScalar Top() const { return centre.y() + halfCylinder + radius; }
    // Its box overlaps the sweep's: only then can the sweep meet it.
    bool Touches(const SweptBox& box) const {
        return centre.x() + radius > box.lo.x() && centre.x() - radius < box.hi.x() && centre.z() + radius > box.lo.z() &&
               centre.z() - radius < box.hi.z() && Top() > box.lo.y() && Bottom() < box.hi.y();
    }
};

SweptBox BoxAround(const Upright& self, const btVector3& from, const btVector3& to) {
    const btVector3 half = self.HalfExtent();
    SweptBox box{from - half, from + half, 0};
    box.feet = box.lo.y();
    box.lo.setMin(to - half);
    box.hi.setMax(to + half);
    return box;
}

// Another mover that a move may meet, as it stands during the move.
struct Neighbour {
    const ColliderBody* body;
    Upright upright;
};

// The movers that `mover` collides with and whose boxes come within `reach` of its own in the
// ground plane, in the world's order.
void GatherNeighbours(const ColliderBody& mover, const Upright& self, btScalar reach, std::vector<Neighbour>& out) {
    out.clear();
    PhysicsWorld& world = *PhysicsWorld::Instance();
    const MoverSpot* spots = world.moverSpots().data();
    const btScalar x = self.centre.x(), z = self.centre.z(), radius = self.radius;
    for (int slot : world.MoversAround(mover.moverSlot(), reach)) {
        const MoverSpot& spot = spots[slot];
        const btScalar within = radius + spot.radius + reach;
        if (std::fabs(spot.x - x) >= within || std::fabs(spot.z - z) >= within) continue;
        const ColliderBody* other = world.movers()[size_t(slot)];
        if (other != &mover && Meets(mover, *other)) out.push_back({other, Upright(*other)});
    }
}

// Reused by every move, so that gathering allocates only when the world holds more movers than ever.
std::vector<Neighbour>& NeighbourScratch() {
    static std::vector<Neighbour> scratch = [] {
        std::vector<Neighbour> list;
        list.reserve(64);
        return list;
    }();
    return scratch;
}

// A static collider as a mover's sweeps see it: its box, and the level top face of an unrotated
// box.
ColliderBody::NearbyStatic DescribeStatic(const ColliderBody& other) {
    const btBroadphaseProxy* proxy = other.body().getBroadphaseHandle();
    ColliderBody::NearbyStatic near{&other, proxy->m_aabbMin, proxy->m_aabbMax, false, 0, 0, 0, 0, 0};
    const btTransform& pose = other.body().getWorldTransform();
    if (other.shape().getShapeType() != BOX_SHAPE_PROXYTYPE || !(pose.getBasis() == btMatrix3x3::getIdentity()))
        return near;
    const auto& box = static_cast<const btBoxShape&>(other.shape());
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3& centre = pose.getOrigin();
    near.flatTop = true;
    near.top = centre.y() + half.y();
    // Bullet rounds a box's edges by its margin; only the face inside them is flat.
    const btScalar flatX = half.x() - box.getMargin(), flatZ = half.z() - box.getMargin();
    near.minX = centre.x() - flatX;
    near.maxX = centre.x() + flatX;
    near.minZ = centre.z() - flatZ;
    near.maxZ = centre.z() + flatZ;
    return near;
}

// The flat top lies under the whole sweep, with the capsule starting on or above it: the capsule
// can only meet that top face.
bool FlatTopUnder(const ColliderBody::NearbyStatic& other, const SweptBox& swept) {
    return other.flatTop && swept.feet >= other.top && swept.lo.x() >= other.minX && swept.hi.x() <= other.maxX &&
           swept.lo.z() >= other.minZ && swept.hi.z() <= other.maxZ;
}

// The nearest hit of a sweep so far, as a fraction of the way.
struct ClosestHit {
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    bool hit = false;

    void Take(btScalar at, const btVector3& towards, const btVector3& where) {
        fraction = at;
        normal = towards;
        point = where;
        hit = true;
    }
};

// The capsule's lowest point descends onto the plane y = top.
void SweepOntoFlatTop(btScalar top, const SweptBox& swept, const btVector3& from, const btVector3& to,
                      ClosestHit& closest) {
    const btScalar drop = from.y() - to.y();
    if (!(drop > 0)) return;
    const btScalar fraction = (swept.feet - top) / drop;
    if (fraction > 1 || !(fraction < closest.fraction)) return;
    btVector3 point = from.lerp(to, fraction);
    point.setY(top);
    closest.Take(fraction, btVector3(0, 1, 0), point);
}

// The moving capsule `self` (from `from` to `to`) against the resting upright `other`: where
// the distance between their axes, measured in the ground plane, first reaches the sum of the
// radii. Starting inside the other, only motion that goes deeper is stopped, at once, with the
// normal pointing apart; motion that leaves is free, so overlapping movers can step apart.
void SweepOntoUpright(const Upright& self, const Upright& other, const btVector3& from, const btVector3& to,
                      ClosestHit& closest) {
    const btScalar lowest = std::min(from.y(), to.y()) - self.halfCylinder - self.radius;
    const btScalar highest = std::max(from.y(), to.y()) + self.halfCylinder + self.radius;
    if (highest <= other.Bottom() || lowest >= other.Top()) return;
    const btScalar sx = from.x() - other.centre.x(), sz = from.z() - other.centre.z();
    const btScalar vx = to.x() - from.x(), vz = to.z() - from.z();
    const btScalar reach = self.radius + other.radius;
    const btScalar along = sx * vx + sz * vz;  // < 0: closing in
    if (!(along < 0)) return;
    const btScalar gap = sx * sx + sz * sz - reach * reach;
    btScalar fraction = 0;
    if (gap > 0) {
        const btScalar speed2 = vx * vx + vz * vz;
        const btScalar discriminant = along * along - speed2 * gap;
        if (discriminant < 0) return;
        fraction = (-along - std::sqrt(discriminant)) / speed2;
        if (fraction > 1) return;
    }
    if (!(fraction < closest.fraction)) return;
    btVector3 normal(sx + vx * fraction, 0, sz + vz * fraction);
    const btScalar length = normal.length();
    normal = length > btScalar(1e-6) ? normal / length : btVector3(-vx, 0, -vz).normalized();
    btVector3 point = other.centre + normal * other.radius;
    // On the other's side, at the height the mover's centre has then.
    point.setY(std::clamp(from.y() + (to.y() - from.y()) * fraction, other.centre.y() - other.halfCylinder,
                          other.centre.y() + other.halfCylinder));
    closest.Take(fraction, normal, point);
}

// Gathers the static colliders whose boxes overlap a region, from the broadphase, leaving out
// those no sweep meets (a static switched off or made a trigger re-enters the world, and the
// gathering is redone).
class StaticGatherer : public btBroadphaseAabbCallback {
public:
    explicit StaticGatherer(std::vector<ColliderBody::NearbyStatic>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (body && body->mode() == BodyMode::Static && body->collisionEnabled() && !body->isTrigger())
            out_.push_back(DescribeStatic(*body));
        return true;
    }

private:
    std::vector<ColliderBody::NearbyStatic>& out_;
};

// How far around a sweep the statics are gathered: a few frames of a sprint, so that a mover
// asks the broadphase again only every few metres.
constexpr btScalar kNearbyReach = 2;

// The mover's nearby statics, gathered again when the sweep leaves their region or a static
// collider changed.
const std::vector<ColliderBody::NearbyStatic>& StaticsNear(const ColliderBody& mover, const SweptBox& swept) {
    PhysicsWorld& world = *PhysicsWorld::Instance();
    ColliderBody::NearbyStatics& near = mover.nearbyStatics();
    const bool inside = near.lo.x() <= swept.lo.x() && near.lo.y() <= swept.lo.y() && near.lo.z() <= swept.lo.z() &&
                        near.hi.x() >= swept.hi.x() && near.hi.y() >= swept.hi.y() && near.hi.z() >= swept.hi.z();
    if (near.version == world.staticsVersion() && inside) return near.statics;
    const btVector3 reach(kNearbyReach, kNearbyReach, kNearbyReach);
    near.lo = swept.lo - reach;
    near.hi = swept.hi + reach;
    near.version = world.staticsVersion();
    near.statics.clear();
    near.statics.reserve(64);  // once: a goalmouth's worth, so later gatherings reuse it
    StaticGatherer gather(near.statics);
    world.broadphase().aabbTest(near.lo, near.hi, gather);
    return near.statics;
}

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vector3 normal;
    Vector3 point;
};

// Sweeps against static colliders and against `movers`, the ones this sweep may meet.
SweepHit Sweep(const ColliderBody& mover, const Upright& self, Vector3 from, Vector3 to,
               std::span<const Neighbour> movers) {
    const btVector3 btFrom = ToBt(from), btTo = ToBt(to);
    const SweptBox swept = BoxAround(self, btFrom, btTo);
    ClosestHit closest;
    for (const Neighbour& other : movers)
        if (other.upright.Touches(swept)) SweepOntoUpright(self, other.upright, btFrom, btTo, closest);
    for (const ColliderBody::NearbyStatic& other : StaticsNear(mover, swept)) {
        if (!TestAabbAgainstAabb2(swept.lo, swept.hi, other.lo, other.hi) ||
            IgnoredPairs::Contains(&mover.owner(), &other.body->owner()))
            continue;
        if (FlatTopUnder(other, swept)) {
            SweepOntoFlatTop(other.top, swept, btFrom, btTo, closest);
            continue;
        }
        // Bullet's cast, told the nearest hit so far: it reports only one nearer still.
        const btRigidBody& body = other.body->body();
        btCollisionWorld::ClosestConvexResultCallback cast(btFrom, btTo);
        cast.m_closestHitFraction = closest.fraction;
        btCollisionWorld::objectQuerySingle(&mover.shape(), btTransform(btQuaternion::getIdentity(), btFrom),
                                            btTransform(btQuaternion::getIdentity(), btTo), const_cast<btRigidBody*>(&body),
                                            body.getCollisionShape(), body.getWorldTransform(), cast, 0);
        // (its hasHit() tells only that the fraction is under 1, which the one it was told may be)
        if (cast.m_hitCollisionObject) closest.Take(cast.m_closestHitFraction, cast.m_hitNormalWorld, cast.m_hitPointWorld);
    }
    SweepHit hit;
    if (!closest.hit) return hit;
    hit.hit = true;
    hit.fraction = float(closest.fraction);
    hit.normal = FromBt(closest.normal.normalized());
    hit.point = FromBt(closest.point);
    return hit;
}

// Which part of the capsule met the surface: below the lower cap's centre, above the upper
// cap's centre, or the side in between.
CollisionFlags Classify(const Upright& self, Vector3 centre, Vector3 contact) {
    const float halfCylinder = float(self.halfCylinder);
    if (contact.y < centre.y - halfCylinder) return CollisionBelow;
    if (contact.y > centre.y + halfCylinder) return CollisionAbove;
    return CollisionSides;
}

// Heights overlap and the axes are nearer than the radii allow: how deep, and which way the
// first should step to leave the second (along x when they stand exactly on one another).
bool Overlap(const Upright& a, const Upright& b, btScalar& depth, btVector3& away) {
    if (a.Top() <= b.Bottom() || a.Bottom() >= b.Top()) return false;
    const btVector3 apart(a.centre.x() - b.centre.x(), 0, a.centre.z() - b.centre.z());
    const btScalar reach = a.radius + b.radius;
    const btScalar distance2 = apart.length2();
    if (distance2 >= reach * reach) return false;
    const btScalar distance = std::sqrt(distance2);
    depth = reach - distance;
    away = distance > btScalar(1e-4) ? apart / distance : btVector3(1, 0, 0);
    return true;
}

// Movers placed into one another (restarts put footballers on their spots wherever others
// stand) step apart: each takes half of every overlap it has, the other half being the other
// mover's, so a pair parts within a few frames without a jump.
Vector3 SeparationOf(const Upright& self, std::span<const Neighbour> movers) {
    btVector3 push(0, 0, 0);
    for (const Neighbour& other : movers) {
        btScalar depth;
        btVector3 away;
        if (Overlap(self, other.upright, depth, away)) push += away * (depth * btScalar(0.5));
    }
    return FromBt(push);
}

// The passes of collide-and-slide from `position`; returns where the mover ends.
Vector3 Slide(const ColliderBody& mover, const Upright& self, Vector3 position, Vector3 motion, float skin,
              std::span<const Neighbour> movers, CollisionFlags& flags) {
    Vector3 remaining = motion;
    for (int pass = 0; pass < kPasses; ++pass) {
        const float length = remaining.magnitude();
        if (length < kShortestMove) break;
        const Vector3 direction = remaining / length;
        // Sweep a skin further, so that ending up touching a surface counts as meeting it.
        const float sweep = length + skin;
        const SweepHit hit = Sweep(mover, self, position, position + direction * sweep, movers);
        if (!hit.hit) return position + remaining;
        // Stop where the gap across the surface is one skin.
        const float approach = std::max(-Vector3::Dot(direction, hit.normal), 0.05f);
        const float travel = std::clamp(hit.fraction * sweep - skin / approach, 0.0f, length);
        position += direction * travel;
        flags = CollisionFlags(flags | Classify(self, position, hit.point));
        Vector3 rest = remaining - direction * travel;
        const float into = Vector3::Dot(rest, hit.normal);
        if (into < 0) rest -= hit.normal * into;
        remaining = rest;
    }
    return position;
}

}  // namespace

float DeepestMoverOverlap() {
    const PhysicsWorld* world = PhysicsWorld::Instance();
    if (!world) return 0;
    btScalar deepest = 0;
    const std::vector<ColliderBody*>& movers = world->movers();
    const std::vector<MoverSpot>& spots = world->moverSpots();
    for (size_t i = 0; i < movers.size(); ++i)
        for (size_t j = i + 1; j < movers.size(); ++j) {
            const btScalar reach = spots[i].radius + spots[j].radius;  // no overlap this far apart on either axis
            if (std::fabs(spots[i].x - spots[j].x) >= reach || std::fabs(spots[i].z - spots[j].z) >= reach) continue;
            btScalar depth;
            btVector3 away;
            if (Overlap(Upright(*movers[i]), Upright(*movers[j]), depth, away) && Meets(*movers[i], *movers[j]))
                deepest = std::max(deepest, depth);
        }
    return float(deepest);
}

// First the step out of overlapped movers, then the motion across the ground, then up or down.
// Only static colliders stop the step apart (several movers push at once, and each would stop
// it) and the rise or fall (movers meet side by side only, and in a crowd their passes could
// use up the fall and leave the mover hanging above the grass).
SlideResult SlideMover(const ColliderBody& mover, Vector3 motion, float skin) {
    const Upright self(mover);
    const Vector3 start = FromBt(self.centre);
    const Vector3 across{motion.x, 0, motion.z};
    // No pass goes further from the start than the motion across and a skin.
    const btScalar reach = across.magnitude() + skin + kReachSlack;
    std::vector<Neighbour>& near = NeighbourScratch();
    GatherNeighbours(mover, self, reach, near);
    SlideResult result;
    Vector3 position = start;
    const Vector3 apart = SeparationOf(self, near);
    if (apart.sqrMagnitude() > 0) {
        position = Slide(mover, self, position, apart, skin, {}, result.flags);
        GatherNeighbours(mover, self, reach + apart.magnitude(), near);
    }
    position = Slide(mover, self, position, across, skin, near, result.flags);
    position = Slide(mover, self, position, {0, motion.y, 0}, skin, {}, result.flags);
    result.moved = position - start;
    return result;
}

}  // namespace engine::bullet
