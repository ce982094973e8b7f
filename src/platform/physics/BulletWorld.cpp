// The velocity of an upright kinematic body. For two unrotated poses Bullet's axis-angle
// difference is exactly no turn, so only the linear part needs working out, the same way.
#include "platform/physics/BulletWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

namespace engine::bullet {
namespace {

// Gives moving kinematic bodies a velocity from the difference between their stored and current
// poses. Upright is an exact test against the identity basis, so even a turn about the vertical
// axis takes the general Bullet path. After a velocity is set, the current pose is stored as the
// start of the next difference.
bool Upright(const btTransform& pose) { return pose.getBasis() == btMatrix3x3::getIdentity(); }

}  // namespace

void KinematicVelocity(const btTransform& from, const btTransform& to, btScalar timeStep, btVector3& linear,
                       btVector3& angular) {
    if (!Upright(from) || !Upright(to)) {
        btTransformUtil::calculateVelocity(from, to, timeStep, linear, angular);
        return;
    }
    linear = UprightVelocity(from, to, timeStep);
    angular.setValue(0, 0, 0);
}

btVector3 UprightVelocity(const btTransform& from, const btTransform& to, btScalar timeStep) {
    return (to.getOrigin() - from.getOrigin()) / timeStep;
}

void BulletWorld::saveKinematicState(btScalar timeStep) {
    // The velocity is a distance divided by this step.
    if (timeStep == btScalar(0)) return;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        // Upcast gives null for collision objects that are not rigid bodies.
        if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        // Bodies with a motion state keep Bullet's own handling.
        if (body->getMotionState()) {
            body->saveKinematicState(timeStep);
            continue;
        }
        const btTransform& now = body->getWorldTransform();
        btVector3 linear, angular;
        KinematicVelocity(body->getInterpolationWorldTransform(), now, timeStep, linear, angular);
        body->setLinearVelocity(linear);
        body->setAngularVelocity(angular);
        body->setInterpolationLinearVelocity(linear);
        body->setInterpolationAngularVelocity(angular);
        // Must come after the velocity is worked out, or the difference would be zero.
        body->setInterpolationWorldTransform(now);
    }
}

}  // namespace engine::bullet
