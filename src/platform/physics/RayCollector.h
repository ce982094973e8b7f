// Bullet ray callback that keeps one hit per collider on the wanted layers (all of them, or
// only the nearest). Internal to the physics module.
#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine::bullet {

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // direction is unit length; hits is cleared by the caller.
    RayCollector(Vector3 origin, Vector3 direction, float length, int layerMask, bool nearestOnly,
                 std::vector<RaycastHit>& hits);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    Vector3 origin_;
    Vector3 direction_;
    float length_;
    int layerMask_;
    bool nearestOnly_;
    std::vector<RaycastHit>& hits_;
};

}  // namespace engine::bullet
