// The physics facade: frame-loop hooks, gravity, ray casts, exemptions and contact delivery.
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Collision.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/MoverSweep.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayCollector.h"

namespace engine {
namespace {

// "Unlimited" rays stop here: far beyond any stadium, near enough for float precision.
constexpr float kLongestRay = 10000.0f;

// Tells one side of a contact about the other; DispatchContacts calls it twice per event with the
// roles swapped. One Collision is built up front and passed to each handler in turn, with its tag
// pointing into the other object.
void Deliver(Collider& self, Collider& other, Vector3 relativeVelocity, Vector3 point, Vector3 normal) {
    GameObject* object = self.gameObject();
    if (!object || object->isDestroyed()) return;
    Collision collision;
    collision.gameObject = other.gameObject();
    collision.tag = &other.gameObject()->tag;
    collision.relativeVelocity = relativeVelocity;
    collision.point = point;
    collision.normal = normal;
    // A handler may add components; those wait for the next contact.
    const size_t count = object->components().size();
    // The size is read again each round because a handler may also remove components, and each
    // component is fetched by index because the list may have been reallocated.
    for (size_t i = 0; i < count && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        if (component->isActiveAndEnabled()) component->OnCollisionEnter(collision);
    }
}

// Shared by the single-hit and all-hits queries. The list is cleared before the early return, so a
// rejected ray leaves no hits from an earlier cast.
void CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool nearestOnly,
             std::vector<RaycastHit>& hits) {
    hits.clear();
    bullet::PhysicsWorld* world = bullet::PhysicsWorld::Instance();
    const Vector3 unit = direction.normalized();
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (!world || unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return;
    // Keeps the end point finite: the default Infinity becomes 10000, while 25 stays 25.
    const float length = std::min(maxDistance, kLongestRay);
    // A step leaves the boxes of bodies far from dynamic ones stale, and the ray test finds its
    // candidates by those boxes.
    world->RefreshBoxes();
    bullet::RayCollector collector(origin, unit, length, layerMask, nearestOnly, hits);
    world->world().rayTest(bullet::ToBt(origin), bullet::ToBt(origin + unit * length), collector);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// One list reused by the single-hit casts, so they need not allocate each time. Its contents last
// only until the next such cast.
std::vector<RaycastHit>& NearestScratch() {
    static auto* scratch = new std::vector<RaycastHit>();
    return *scratch;
}

}  // namespace

void Physics::Init() {
    FrameLoop::Hooks& hooks = FrameLoop::hooks();
    // Runs again whenever a fresh world is built; a hook already set is kept.
    if (!hooks.physicsStep) hooks.physicsStep = [](float dt) { Step(dt); };
    if (!hooks.dispatchContacts) hooks.dispatchContacts = [] { DispatchContacts(); };
}

void Physics::Shutdown() {
    FrameLoop::hooks().physicsStep = nullptr;
    FrameLoop::hooks().dispatchContacts = nullptr;
}

Vector3 Physics::gravity() { return bullet::PhysicsWorld::gravity(); }

void Physics::SetGravity(Vector3 metresPerSecondSquared) { bullet::PhysicsWorld::SetGravity(metresPerSecondSquared); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit>& nearest = NearestScratch();
    CastRay(origin, direction, maxDistance, layerMask, true, nearest);
    // A miss resets the caller's hit to defaults, so no earlier result shows through.
    hit = nearest.empty() ? RaycastHit{} : nearest.front();
    return !nearest.empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, false, hits);
    return hits;
}

void Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                         int layerMask) {
    CastRay(origin, direction, maxDistance, layerMask, false, hits);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) return;
    bullet::IgnoredPairs::Set(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    return bullet::IgnoredPairs::Contains(a, b);
}

void Physics::Step(float dt) {
    if (bullet::PhysicsWorld* world = bullet::PhysicsWorld::Instance()) world->Step(dt);
}

void Physics::DispatchContacts() {
    std::vector<bullet::ContactEvent>& events = bullet::ContactRecorder::Instance().TakeEvents();
    // By index and re-checked: a handler may destroy a collider named by a later event.
    for (size_t i = 0; i < events.size(); ++i) {
        // A null `a` marks an event that no longer stands.
        if (!events[i].a) continue;
        const bullet::ContactEvent e = events[i];
        Deliver(*e.a, *e.b, e.relativeVelocity, e.point, e.normal);
        // Looks at the list again, not at the copy, which would still hold the old pointer after
        // the first handler cancelled the event.
        if (!events[i].a) continue;
        // Seen from the other side both vectors flip: a relative velocity of (0, 0, -20) for `a`
        // is (0, 0, 20) for `b`.
        Deliver(*e.b, *e.a, -e.relativeVelocity, e.point, -e.normal);
    }
    events.clear();
}

float Physics::DeepestMoverOverlap() { return bullet::DeepestMoverOverlap(); }

int Physics::lastSubstepCount() {
    bullet::PhysicsWorld* world = bullet::PhysicsWorld::Instance();
    return world ? world->lastSubstepCount() : 0;
}

}  // namespace engine
