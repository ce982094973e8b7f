// One collider's object in Bullet: its shape, its rigid body (static, kinematic, dynamic or a
// character mover), its place in the world and the bookkeeping that keeps it in step with the
// scene object's transform. Internal to the physics module.
#pragma once
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BodyTag.h"
#include "platform/physics/PoseWatch.h"

class btConvexShape;

namespace engine::bullet {
struct BuiltShape;
}

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::bullet {

enum class BodyMode {
    Static,     // no Rigidbody: teleported when its transform moves
    Kinematic,  // kinematic Rigidbody: follows its transform
    Dynamic,    // Rigidbody moved by Bullet; its transform follows it
    Mover,      // CharacterController: upright kinematic capsule moved by Move
};

class ColliderBody {
public:
    explicit ColliderBody(Collider& owner);
    // The body of an awake collider; nullptr before Awake and after OnDestroy.
    static ColliderBody* Of(const Collider& collider);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    Collider& owner() const { return owner_; }
    Rigidbody* rigidbody() const;
    BodyMode mode() const { return mode_; }
    btRigidBody& body() { return *body_; }
    const btRigidBody& body() const { return *body_; }
    btConvexShape& shape() const { return *shape_; }
    bool inWorld() const { return inWorld_; }
    bool collisionEnabled() const { return collisionEnabled_; }
    // Kinematic and mover bodies go where they are told; Bullet only derives their velocity.
    bool movesByCommand() const { return mode_ == BodyMode::Kinematic || mode_ == BodyMode::Mover; }
    bool isTrigger() const;
    // Thinnest half-dimension of the shape, metres.
    float smallestHalfExtent() const { return smallestHalfExtent_; }
    // A capsule's radius and half the length of its straight part (0 for other shapes), read
    // once when the shape is built: movers ask for them on every sweep.
    btScalar capsuleRadius() const { return capsuleRadius_; }
    btScalar capsuleHalfCylinder() const { return capsuleHalfCylinder_; }

    // Membership of the Bullet world, and whether the body collides while in it.
    void EnterWorld();
    void LeaveWorld();
    void SetCollisionEnabled(bool enabled);

    // Refresh after a setting of the collider or its Rigidbody changed.
    void Reconfigure();      // mode, trigger, mass, gravity: re-enters the world
    void RebuildShape();     // size, centre, scale
    void ApplyMaterial();
    void ApplyMass();        // also refreshes gravity, which Bullet stores as a force
    void ApplyDamping();

    // Phases of a physics step, in order.
    void SyncFromTransform();
    void BeginStep();
    void PrepareSubstep(float fraction);
    void FinishSubstep();
    void FinishStep();
    // World box around where the body may be during the step (dynamic: with a margin).
    void StepBounds(float dt, btVector3& lo, btVector3& hi) const;
    // Kinematic and mover far from every dynamic body: jumps to the end of its move with the
    // move's velocity and sits out the substeps asleep, so Bullet does no work on it. Its
    // broadphase box is left as it was.
    void Park(float dt);
    void Unpark();

    // Poses. Bullet's pose is the shape's: the object's pose moved by the collider's centre
    // (a mover's capsule stays upright).
    static btTransform ShapePose(const Collider& collider);
    btTransform PoseFromTransform() const;
    // The shape was built for this lossy scale.
    bool BuiltFor(Vector3 scale) const;
    Vector3 ObjectPosition() const;
    Quaternion ObjectRotation() const;
    // Kinematic and mover: the pose to reach by the end of the next step. It shows in queries
    // at once; the step moves the body there with the matching velocity.
    void CommandPose(const btTransform& pose);
    // Brings the broadphase box up to date after commanded poses: once before a step or a query
    // rather than on every move.
    void RefreshBox();
    bool boxStale() const { return boxStale_; }
    // Catches transform changes made since the last step or command; true when it teleported.
    bool TeleportIfMoved();

    // Mover: the static colliders near it that it can meet, kept by its sweeps between changes
    // of the statics, with what a sweep asks of each.
    struct NearbyStatic {
        const ColliderBody* body;
        btVector3 lo, hi;  // its broadphase box
        bool flatTop;      // an unrotated box, whose top face is level ...
        btScalar top, minX, maxX, minZ, maxZ;  // ... at this height, flat inside these edges
    };
    struct NearbyStatics {
        std::vector<NearbyStatic> statics;
        btVector3 lo{0, 0, 0}, hi{0, 0, 0};  // the region they were gathered from
        unsigned version = 0;                // PhysicsWorld::staticsVersion() then; 0: never
    };
    NearbyStatics& nearbyStatics() const { return nearby_; }
    // Mover in the world: its place in PhysicsWorld::movers(); -1 otherwise.
    int moverSlot() const { return moverSlot_; }
    void SetMoverSlot(int slot) { moverSlot_ = slot; }

    // Velocity of the body's material at a world point, as it was before the current substep.
    btVector3 VelocityBeforeSubstep(const btVector3& worldPoint) const;
    void SetVelocities(const btVector3& linear, const btVector3& angular);
    void ClampSpin();

private:
    BodyMode ModeFromOwner() const;
    void ApplyMode(bool startAtRest);
    void ApplyGravity();
    void RememberTransform();
    bool TransformChanged() const;
    Vector3 ScaledCenter() const;
    int CollisionGroup() const;
    int CollisionMask() const;
    void SetPose(const btTransform& pose);  // teleport: no derived velocity
    void BoxAt(const btTransform& pose, btVector3& lo, btVector3& hi) const;
    void TakeShape(BuiltShape built);

    Collider& owner_;
    BodyTag tag_;
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    BodyMode mode_ = BodyMode::Static;
    bool inWorld_ = false;
    bool collisionEnabled_ = true;
    float smallestHalfExtent_ = 0;
    btScalar capsuleRadius_ = 0;
    btScalar capsuleHalfCylinder_ = 0;

    // The transform as it was when Bullet's pose last matched it.
    Vector3 seenPosition_;
    Quaternion seenRotation_;
    Vector3 seenScale_;
    PoseWatch watch_;  // ... and the local values it was worked out from

    btTransform stepStart_;  // kinematic and mover: pose at the end of the previous step
    btTransform stepEnd_;    // ... and the commanded pose for this one
    btVector3 stepLo_, stepHi_;  // the box around both
    bool movesThisStep_ = false;
    bool parked_ = false;
    bool boxStale_ = false;  // commanded since the broadphase box was last set
    bool activeAtStart_ = false;
    mutable NearbyStatics nearby_;
    int moverSlot_ = -1;
    btVector3 linearBefore_{0, 0, 0};   // dynamic: velocities before the current substep
    btVector3 angularBefore_{0, 0, 0};
};

}  // namespace engine::bullet
