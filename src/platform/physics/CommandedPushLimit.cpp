// A kinematic or mover body has no mass of its own to give: in its frame a dynamic body it hits
// comes back at most as fast as it came. Bullet's solver keeps to that for one contact, but a
// ball squeezed between two footballers closing on it is thrown out at many times their speed:
// the two contacts fight over the solver's iterations and their impulses pile up along the
// little the normals share (a 1.6 m high ball between two chasers at 6 m/s left at 36 m/s).
// Each contact that pushed is a bound the ball's velocity change must keep to; the change is
// shortened, never turned, so a single ordinary bounce or push is left as Bullet made it.
#include "platform/physics/CommandedPushLimit.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::bullet {
namespace {

// Rounding slack, metres per second.
constexpr btScalar kSlack = 0.01f;

// Largest t in [0, 1] with |w + t dv| <= r, given |w| <= r.
btScalar AllowedFraction(const btVector3& w, const btVector3& dv, btScalar r) {
    const btScalar a = dv.length2();
    if (a <= btScalar(1e-12) || (w + dv).length2() <= r * r) return 1;
    const btScalar b = w.dot(dv);
    const btScalar c = w.length2() - r * r;
    const btScalar t = (-b + std::sqrt(std::max(btScalar(0), b * b - a * c))) / a;
    return std::clamp(t, btScalar(0), btScalar(1));
}

void LimitPush(ColliderBody& pushed, const ColliderBody& pusher, const btManifoldPoint& point, bool pushedIsA,
               btScalar gravityGain) {
    const btVector3& onPushed = pushedIsA ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
    const btVector3& onPusher = pushedIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    btRigidBody& body = pushed.body();
    const btVector3 before = pushed.VelocityBeforeSubstep(body.getCenterOfMassPosition());
    const btScalar spinGain = (pushed.VelocityBeforeSubstep(onPushed) - before).length();
    const btVector3 relative = before - pusher.VelocityBeforeSubstep(onPusher);
    const btScalar bound = relative.length() + gravityGain + spinGain + kSlack;
    const btVector3 change = body.getLinearVelocity() - before;
    const btScalar t = AllowedFraction(relative, change, bound);
    if (t < 1) body.setLinearVelocity(before + change * t);
}

}  // namespace

void LimitCommandedPushes(btDispatcher& dispatcher, float substep) {
    const btScalar gravityGain = btScalar(PhysicsWorld::gravity().magnitude() * substep);
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        ColliderBody* a = BodyOf(manifold.getBody0());
        ColliderBody* b = BodyOf(manifold.getBody1());
        if (!a || !b) continue;
        const bool pushedIsA = a->mode() == BodyMode::Dynamic && b->movesByCommand();
        if (!pushedIsA && !(b->mode() == BodyMode::Dynamic && a->movesByCommand())) continue;
        ColliderBody& pushed = pushedIsA ? *a : *b;
        const ColliderBody& pusher = pushedIsA ? *b : *a;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getAppliedImpulse() > 0) LimitPush(pushed, pusher, point, pushedIsA, gravityGain);
        }
    }
}

}  // namespace engine::bullet
