// Bullet's discrete dynamics world with a cheaper start of each substep for upright kinematic
// bodies, which footballers and the referee are. Internal to the physics module.
#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine::bullet {

// The velocity that carries a kinematic body from one pose to the next in `timeStep`, bit for
// bit as Bullet works it out.
void KinematicVelocity(const btTransform& from, const btTransform& to, btScalar timeStep, btVector3& linear,
                       btVector3& angular);
// The same for two unrotated poses, whose turn is none: the linear part.
btVector3 UprightVelocity(const btTransform& from, const btTransform& to, btScalar timeStep);

class BulletWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // Derives each awake kinematic body's velocity from its last move, as Bullet does; a body
    // that stays upright cannot turn, so its spin is zero without Bullet's axis-angle maths.
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine::bullet
