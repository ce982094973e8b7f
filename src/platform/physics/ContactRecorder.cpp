// Contact-begin detection after each substep. A pair begins when one of its points reaches the
// surface (a point merely within Bullet's contact margin does not count) and ends when Bullet
// drops its last point, so a ball resting on the grass does not flicker between the two.
#include "platform/physics/ContactRecorder.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <algorithm>
#include <functional>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderBody.h"

namespace engine::bullet {
namespace {

constexpr btScalar kTouchDistance = 0.001f;  // metres of gap still taken as touching

int DeepestPoint(const btPersistentManifold& manifold) {
    int deepest = 0;
    for (int i = 1; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance()) deepest = i;
    return deepest;
}

// A point counts once it reaches the surface, or once the solver pushed on it: a fast ball is
// often stopped by a point Bullet made a little ahead of the surface.
bool Touches(const btPersistentManifold& manifold, int deepest) {
    if (manifold.getContactPoint(deepest).getDistance() <= kTouchDistance) return true;
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getAppliedImpulse() > 0) return true;
    return false;
}

}  // namespace

ContactRecorder& ContactRecorder::Instance() {
    static ContactRecorder* instance = [] {  // outlives colliders destroyed at exit
        auto* recorder = new ContactRecorder();
        recorder->touching_.reserve(64);
        recorder->next_.reserve(64);
        recorder->events_.reserve(32);
        recorder->delivering_.reserve(32);
        return recorder;
    }();
    return *instance;
}

ContactRecorder::Pair ContactRecorder::MakePair(const btCollisionObject* a, const btCollisionObject* b) {
    return std::less<const btCollisionObject*>()(a, b) ? Pair{a, b} : Pair{b, a};
}

void ContactRecorder::RecordSubstep(btDispatcher& dispatcher) {
    next_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const ColliderBody* a = BodyOf(manifold.getBody0());
        const ColliderBody* b = BodyOf(manifold.getBody1());
        if (!a || !b || a->isTrigger() || b->isTrigger()) continue;
        const int deepest = DeepestPoint(manifold);
        const Pair pair = MakePair(manifold.getBody0(), manifold.getBody1());
        const bool wasTouching = std::binary_search(touching_.begin(), touching_.end(), pair);
        const bool begins = !wasTouching && Touches(manifold, deepest);
        if (wasTouching || begins) next_.push_back(pair);
        if (begins) Record(manifold, deepest);
    }
    std::sort(next_.begin(), next_.end());
    touching_.swap(next_);
}

void ContactRecorder::Record(const btPersistentManifold& manifold, int deepest) {
    ColliderBody* a = BodyOf(manifold.getBody0());
    ColliderBody* b = BodyOf(manifold.getBody1());
    const btManifoldPoint& point = manifold.getContactPoint(deepest);
    const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
    ContactEvent event;
    event.a = &a->owner();
    event.b = &b->owner();
    event.point = FromBt(at);
    event.normal = FromBt(point.m_normalWorldOnB);
    event.relativeVelocity = FromBt(b->VelocityBeforeSubstep(at) - a->VelocityBeforeSubstep(at));
    events_.push_back(event);
}

void ContactRecorder::ForgetBody(const btCollisionObject* object) {
    std::erase_if(touching_, [object](const Pair& p) { return p.first == object || p.second == object; });
}

void ContactRecorder::ForgetCollider(const Collider* collider) {
    auto forget = [collider](std::vector<ContactEvent>& events) {
        for (ContactEvent& e : events)
            if (e.a == collider || e.b == collider) e.a = e.b = nullptr;
    };
    forget(events_);
    forget(delivering_);
}

std::vector<ContactEvent>& ContactRecorder::TakeEvents() {
    delivering_.swap(events_);
    events_.clear();
    return delivering_;
}

}  // namespace engine::bullet
