// Ray hits: Bullet reports them in no particular order and may report a collider twice, so
// each collider keeps its nearest hit and the caller sorts.
#include "platform/physics/RayCollector.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBody.h"

namespace engine::bullet {

// Bullet first asks needsCollision whether a proxy is worth testing, then passes each hit to
// addSingleResult, which turns it into a RaycastHit in the caller's vector. The fraction returned
// from there tells Bullet how much of the ray still matters. The vector is held by reference, so
// it must outlive the collector.
RayCollector::RayCollector(Vector3 origin, Vector3 direction, float length, int layerMask, bool nearestOnly,
                           std::vector<RaycastHit>& hits)
    : origin_(origin), direction_(direction), length_(length), layerMask_(layerMask), nearestOnly_(nearestOnly),
      hits_(hits) {
    m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    m_collisionFilterMask = btBroadphaseProxy::AllFilter;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!body || !body->collisionEnabled()) return false;
    const int layer = body->owner().gameObject()->layer;
    // The range test comes first because shifting by a negative count or by 32 is undefined. With
    // mask 5, layer 2 passes (5 & 4) and layer 1 does not (5 & 2).
    return layer >= 0 && layer < 32 && (layerMask_ & (1 << layer)) != 0;
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const ColliderBody* body = BodyOf(result.m_collisionObject);
    if (!body) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    // A fraction of 0.25 on a 20 m ray gives 5 m; the point below relies on direction_ being unit
    // length.
    hit.distance = float(result.m_hitFraction) * length_;
    hit.point = origin_ + direction_ * hit.distance;
    hit.normal = FromBt(normal.normalized());
    hit.collider = &body->owner();

    // In nearestOnly_ mode any held hit matches, so the vector never grows past one entry.
    auto same = std::find_if(hits_.begin(), hits_.end(), [&](const RaycastHit& h) {
        return nearestOnly_ || h.collider == hit.collider;
    });
    if (same == hits_.end())
        hits_.push_back(hit);
    else if (hit.distance < same->distance)
        *same = hit;
    m_collisionObject = result.m_collisionObject;
    // Shrinking the fraction lets Bullet skip farther colliders; when all hits are wanted it must
    // stay put, or colliders behind the first would be lost.
    if (nearestOnly_) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
    return m_closestHitFraction;
}

}  // namespace engine::bullet
