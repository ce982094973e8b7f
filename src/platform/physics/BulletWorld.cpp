// The velocity of an upright kinematic body. For two unrotated poses Bullet's axis-angle
// difference is exactly no turn, so only the linear part needs working out, the same way.
#include "platform/physics/BulletWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

namespace engine::bullet {
namespace {

bool Upright(const btTransform& pose) { return pose.getBasis() == btMatrix3x3::getIdentity(); }

}  // namespace

void BulletWorld::saveKinematicState(btScalar timeStep) {
    if (timeStep == btScalar(0)) return;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        const btTransform& now = body->getWorldTransform();
        const btTransform& before = body->getInterpolationWorldTransform();
        if (body->getMotionState() || !Upright(now) || !Upright(before)) {
            body->saveKinematicState(timeStep);
            continue;
        }
        const btVector3 linear = (now.getOrigin() - before.getOrigin()) / timeStep;
        const btVector3 still(0, 0, 0);
        body->setLinearVelocity(linear);
        body->setAngularVelocity(still);
        body->setInterpolationLinearVelocity(linear);
        body->setInterpolationAngularVelocity(still);
        body->setInterpolationWorldTransform(now);
    }
}

}  // namespace engine::bullet
