// A collider's Bullet object and how it follows, or leads, its scene object's transform.
#include "platform/physics/ColliderBody.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/ShapeDesc.h"

namespace engine::bullet {
namespace {

// Broadphase groups. Only dynamic bodies pair with anything: static, kinematic and mover
// objects never need Bullet contacts among themselves (movers sweep instead).
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kMoverGroup = btBroadphaseProxy::CharacterFilter;

// Starts from a copy of the first pose, so equal bases keep their rotation bit for bit instead of
// passing through a quaternion. Moving from x = 0 to x = 8 with t = 0.25 gives x = 2.
btTransform Interpolate(const btTransform& from, const btTransform& to, float t) {
    btTransform out = from;
    out.setOrigin(from.getOrigin().lerp(to.getOrigin(), t));
    if (!(from.getBasis() == to.getBasis())) out.setRotation(from.getRotation().slerp(to.getRotation(), t));
    return out;
}

}  // namespace

// The order matters: the mode must be known before the pose, which differs for movers, and the
// velocities come last because ApplyMode(true) zeroes them. The body is not in the world yet, so
// SetPose touches only the body itself; EnterWorld adds it later.
ColliderBody::ColliderBody(Collider& owner) : owner_(owner) {
    tag_.body = this;
    TakeShape(BuildShape(owner_.DescribeShape(), owner_.transform()->lossyScale()));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(&tag_);
    mode_ = ModeFromOwner();
    ApplyMode(true);
    ApplyMaterial();
    SetPose(PoseFromTransform());
    RememberTransform();
    if (Rigidbody* rb = rigidbody(); rb && mode_ == BodyMode::Dynamic)
        SetVelocities(ToBt(rb->velocity_), ToBt(rb->angularVelocity_));
}

// Leaves the world while body and shape still exist. The members then go in reverse order of
// declaration, so the btRigidBody is destroyed before the shape it points to.
ColliderBody::~ColliderBody() { LeaveWorld(); }

void ColliderBody::TakeShape(BuiltShape built) {
    shape_ = std::move(built.shape);
    smallestHalfExtent_ = built.smallestHalfExtent;
    // The casts below hold only for a capsule, so the shape type is checked first; other shapes
    // store 0.
    const bool capsule = shape_->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    capsuleRadius_ = capsule ? static_cast<const btCapsuleShape&>(*shape_).getRadius() : 0;
    capsuleHalfCylinder_ = capsule ? static_cast<const btCapsuleShape&>(*shape_).getHalfHeight() : 0;
}

ColliderBody* ColliderBody::Of(const Collider& collider) { return collider.body_.get(); }

ColliderBody* BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    auto* tag = static_cast<BodyTag*>(object->getUserPointer());
    // An object without a tag, or whose tag lacks the expected magic value, gives nullptr, so
    // callers must check the result.
    return tag && tag->magic == BodyTag::kMagic ? tag->body : nullptr;
}

Rigidbody* ColliderBody::rigidbody() const { return owner_.attachedRigidbody(); }

bool ColliderBody::isTrigger() const { return owner_.isTrigger(); }

BodyMode ColliderBody::ModeFromOwner() const {
    // Tested before the Rigidbody, so a mover stays a mover whatever else is on its object.
    if (owner_.isMover()) return BodyMode::Mover;
    if (Rigidbody* rb = rigidbody()) return rb->isKinematic() ? BodyMode::Kinematic : BodyMode::Dynamic;
    return BodyMode::Static;
}

int ColliderBody::CollisionGroup() const {
    // With group and mask both 0, Bullet's default filter test fails against every other object.
    // The body stays in the world and can go on moving, but pairs with nothing.
    if (!collisionEnabled_) return 0;
    switch (mode_) {
        case BodyMode::Dynamic: return kDynamicGroup;
        case BodyMode::Kinematic: return kKinematicGroup;
        case BodyMode::Mover: return kMoverGroup;
        case BodyMode::Static: break;
    }
    return kStaticGroup;
}

int ColliderBody::CollisionMask() const {
    if (!collisionEnabled_) return 0;
    // Bullet wants each side's group in the other's mask. Static against kinematic fails, as both
    // masks hold only the dynamic group; dynamic against either passes.
    return mode_ == BodyMode::Dynamic ? int(btBroadphaseProxy::AllFilter) : kDynamicGroup;
}

// --- world membership -------------------------------------------------------------------

void ColliderBody::EnterWorld() {
    if (inWorld_) return;
    // Taken afresh, because the transform may have moved while the body was out. inWorld_ is still
    // false, so no broadphase box is updated before Add.
    SetPose(PoseFromTransform());
    RememberTransform();
    PhysicsWorld::ForEntry().Add(*this, CollisionGroup(), CollisionMask());
    inWorld_ = true;
    // Bullet puts bodies it takes for static to sleep on entry; kinematic ones must stay awake
    // for their velocity to be derived, dynamic ones start awake.
    if (movesByCommand())
        body_->forceActivationState(DISABLE_DEACTIVATION);
    else if (mode_ == BodyMode::Dynamic)
        body_->activate(true);
}

void ColliderBody::LeaveWorld() {
    if (!inWorld_) return;
    inWorld_ = false;
    boxStale_ = false;
    // The PhysicsWorld may already be gone when a collider is released, hence the null test.
    if (PhysicsWorld* world = PhysicsWorld::Instance()) world->Remove(*this);
}

void ColliderBody::SetCollisionEnabled(bool enabled) {
    if (enabled == collisionEnabled_) return;
    collisionEnabled_ = enabled;
    if (!inWorld_) return;
    // Bullet reads the filter only when a body enters; re-entering also drops stale contacts.
    LeaveWorld();
    // EnterWorld takes the pose from the transform again, but SetPose leaves a dynamic body's
    // velocities alone, so it keeps flying.
    EnterWorld();
}

// Leaves before the change and re-enters after it, so that Bullet picks up the new group and mask.
// A body that was outside stays outside. Velocities are reset only if the mode differs: switching
// the trigger flag on a flying dynamic body does not stop it.
void ColliderBody::Reconfigure() {
    const bool wasInWorld = inWorld_;
    LeaveWorld();
    const BodyMode previous = mode_;
    mode_ = ModeFromOwner();
    ApplyMode(mode_ != previous);
    if (wasInWorld) EnterWorld();
}

void ColliderBody::RebuildShape() {
    const bool wasInWorld = inWorld_;
    LeaveWorld();
    std::unique_ptr<btConvexShape> previous = std::move(shape_);  // the body holds it until the swap
    TakeShape(BuildShape(owner_.DescribeShape(), owner_.transform()->lossyScale()));
    body_->setCollisionShape(shape_.get());
    // Inertia depends on the shape, so it is worked out again for the new one.
    ApplyMass();
    // The pose includes the scaled centre, so a new centre or scale moves the body even when the
    // object stands still.
    SetPose(PoseFromTransform());
    RememberTransform();
    if (wasInWorld) EnterWorld();
}

// --- settings -----------------------------------------------------------------------------

void ColliderBody::ApplyMode(bool startAtRest) {
    ApplyMass();
    // The three flags set here are stripped first, so none survives from an earlier mode or
    // trigger setting.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (mode_ == BodyMode::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (movesByCommand()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    ApplyDamping();
    // Only points within a millimetre of touching push a dynamic body. Bullet would also act on
    // points farther apart, aiming to stop the body at the surface, and short substeps then eat
    // the bounce; the millimetre keeps a resting ball still.
    body_->setContactProcessingThreshold(mode_ == BodyMode::Dynamic ? 0.001f : BT_LARGE_FLOAT);
    // Sleep only when nearly still (Bullet's default would stop a ball rolling at 0.8 m/s).
    body_->setSleepingThresholds(0.1f, 0.1f);
    // The force variant is needed because the plain setter will not replace DISABLE_DEACTIVATION,
    // which would keep a body awake for good after a switch from kinematic to dynamic.
    body_->forceActivationState(movesByCommand() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!startAtRest) return;
    // A switch of mode starts the body at rest where it stands.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives kinematic velocity from the difference between the interpolation pose and the
    // world pose. Making them equal means the first step after a switch sees no movement.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    stepEnd_ = body_->getWorldTransform();
}

void ColliderBody::ApplyMass() {
    Rigidbody* rb = rigidbody();
    const int flags = body_->getCollisionFlags();  // setMassProps marks every massless body static
    if (mode_ == BodyMode::Dynamic && rb) {
        // Bullet takes mass 0 for a static body, so a dynamic one keeps at least a tiny mass.
        const btScalar mass = std::max(rb->mass(), 1e-6f);
        btVector3 inertia(0, 0, 0);
        shape_->calculateLocalInertia(mass, inertia);
        body_->setMassProps(mass, inertia);
    } else {
        body_->setMassProps(0, btVector3(0, 0, 0));
    }
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    // Comes after the mass is set, because Bullet multiplies the acceleration by the mass when it
    // stores gravity.
    ApplyGravity();
}

void ColliderBody::ApplyGravity() {
    Rigidbody* rb = rigidbody();
    const bool falls = mode_ == BodyMode::Dynamic && rb && rb->useGravity();
    int flags = body_->getFlags();
    // Bullet gives a body the world's gravity on entry unless this flag is set, which would undo
    // the zero below for bodies that should not fall.
    body_->setFlags(falls ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(falls ? ToBt(PhysicsWorld::gravity()) : btVector3(0, 0, 0));
}

void ColliderBody::ApplyDamping() {
    Rigidbody* rb = rigidbody();
    // Bullet scales velocity by (1 - d)^dt per substep; d = 1 - exp(-drag) gives exp(-drag * t)
    // whatever the substep count.
    auto damping = [](float drag) { return btScalar(1.0 - std::exp(-double(std::max(drag, 0.0f)))); };
    // Without a Rigidbody there is no damping. Drag 2 gives d of about 0.865; after half a second
    // the velocity is scaled by 0.135^0.5, about 0.37, which is exp(-1).
    body_->setDamping(rb ? damping(rb->drag()) : 0, rb ? damping(rb->angularDrag()) : 0);
}

void ColliderBody::ApplyMaterial() {
    body_->setRestitution(owner_.bounciness());
    body_->setFriction(owner_.friction());
}

// --- poses --------------------------------------------------------------------------------

Vector3 ColliderBody::ScaledCenter() const {
    return Vector3::Scale(owner_.center(), owner_.transform()->lossyScale());
}

// Static so that Collider::bounds can ask before a body exists. The centre is scaled first and
// then rotated with the object; a mover skips the rotation.
btTransform ColliderBody::ShapePose(const Collider& collider) {
    const Transform* t = collider.transform();
    const Vector3 position = t->position();
    const Vector3 center = Vector3::Scale(collider.center(), t->lossyScale());
    if (collider.isMover())
        return btTransform(btQuaternion::getIdentity(), ToBt(position + center));
    const Quaternion rotation = t->rotation();
    return btTransform(ToBt(rotation), ToBt(position + rotation * center));
}

btTransform ColliderBody::PoseFromTransform() const {
    if (mode_ != BodyMode::Mover) return ShapePose(owner_);
    // Upright whatever the object's rotation; the basis is made once, the way a pose makes it.
    static const btMatrix3x3 upright(btQuaternion::getIdentity());
    return btTransform(upright, ToBt(owner_.transform()->position() + ScaledCenter()));
}

// Compares with the scale noted by RememberTransform, bit for bit, so even a tiny change counts as
// a different scale.
bool ColliderBody::BuiltFor(Vector3 scale) const { return SameBits(scale, seenScale_); }

Quaternion ColliderBody::ObjectRotation() const {
    // A mover's body is always upright, so its object's rotation can be read only from the
    // transform.
    if (mode_ == BodyMode::Mover) return owner_.transform()->rotation();
    return FromBt(body_->getWorldTransform().getRotation());
}

Vector3 ColliderBody::ObjectPosition() const {
    const Vector3 origin = FromBt(body_->getWorldTransform().getOrigin());
    if (mode_ == BodyMode::Mover) return origin - ScaledCenter();
    // Undoes ShapePose, where origin = position + rotation * centre. With centre (0, 1, 0), a body
    // at (0, 5, 0) turned 90 degrees about Z has the rotated centre (-1, 0, 0), so the object is
    // at (1, 5, 0).
    return origin - ObjectRotation() * ScaledCenter();
}

void ColliderBody::SetPose(const btTransform& pose) {
    // World pose, interpolation pose and stepEnd_ all take the same value, so the next BeginStep
    // sees no movement and a teleport yields no velocity.
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    stepEnd_ = pose;
    if (mode_ != BodyMode::Dynamic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (!inWorld_) return;
    PhysicsWorld& world = *PhysicsWorld::Instance();
    world.world().updateSingleAabb(body_.get());
    // Movers keep lists of nearby statics, which a moved static makes out of date.
    if (mode_ == BodyMode::Static) world.StaticsChanged();
    if (moverSlot_ >= 0) world.PlaceMover(*this);
}

void ColliderBody::CommandPose(const btTransform& pose) {
    // Unlike SetPose, this leaves the interpolation pose alone: BeginStep reads it as the start of
    // the move. Several commands before one step therefore add up to a single move from the last
    // step's end to the latest pose.
    body_->setWorldTransform(pose);
    stepEnd_ = pose;
    // Marks the transform's present values as seen, so TeleportIfMoved does not take them for a
    // move made from outside.
    RememberTransform();
    if (!inWorld_) return;
    PhysicsWorld& world = *PhysicsWorld::Instance();
    if (moverSlot_ >= 0) world.PlaceMover(*this);
    // The flag keeps the body from being listed twice; it stays set until RefreshBox or LeaveWorld
    // clears it.
    if (!boxStale_) {
        boxStale_ = true;
        world.MarkBoxStale(*this);
    }
}

void ColliderBody::RefreshBox() {
    if (!boxStale_) return;
    boxStale_ = false;
    if (inWorld_) PhysicsWorld::Instance()->world().updateSingleAabb(body_.get());
}

void ColliderBody::RememberTransform() {
    const Transform* t = owner_.transform();
    seenPosition_ = t->position();
    if (mode_ != BodyMode::Mover) seenRotation_ = t->rotation();  // a mover stays upright
    seenScale_ = t->lossyScale();
    watch_.Remember(*t, mode_ != BodyMode::Mover);
}

bool ColliderBody::TransformChanged() const {
    const Transform* t = owner_.transform();
    if (!SameBits(t->position(), seenPosition_) || !SameBits(t->lossyScale(), seenScale_)) return true;
    // A mover's rotation does not affect its capsule, so turning it is no change.
    return mode_ != BodyMode::Mover && !SameBits(t->rotation(), seenRotation_);
}

bool ColliderBody::TeleportIfMoved() {
    const Transform& transform = *owner_.transform();
    // Goes from cheap to costly: first the watched local values, then the world pose, and only for
    // a new scale a rebuilt shape.
    if (watch_.Unchanged(transform)) return false;
    if (!TransformChanged()) {  // local values moved, the world pose did not
        watch_.Remember(transform, mode_ != BodyMode::Mover);
        return false;
    }
    if (!SameBits(owner_.transform()->lossyScale(), seenScale_)) {
        RebuildShape();
    } else {
        SetPose(PoseFromTransform());
        RememberTransform();
    }
    // A sleeping body moved to a new place would otherwise hang there, as Bullet does not simulate
    // sleeping bodies.
    if (mode_ == BodyMode::Dynamic) body_->activate(true);
    return true;
}

// --- the step -----------------------------------------------------------------------------

void ColliderBody::SyncFromTransform() { TeleportIfMoved(); }

void ColliderBody::BeginStep() {
    // Kept for FinishStep, which skips bodies that slept from start to end.
    activeAtStart_ = body_->isActive();
    if (!movesByCommand()) return;
    // Bullet's interpolation pose still holds where the previous step left the body.
    stepStart_ = body_->getInterpolationWorldTransform();
    // The comparison is exact, so a body that was not commanded since the last step costs no
    // interpolation or velocity work.
    movesThisStep_ = !(stepStart_ == stepEnd_);
    BoxAt(stepEnd_, stepLo_, stepHi_);
    if (!movesThisStep_) return;
    btVector3 startLo, startHi;
    BoxAt(stepStart_, startLo, startHi);
    // Grows the end box to hold the start box too. A box from 0 to 1 that moves 3 along x covers 0
    // to 4.
    stepLo_.setMin(startLo);
    stepHi_.setMax(startHi);
}

void ColliderBody::BoxAt(const btTransform& pose, btVector3& lo, btVector3& hi) const {
    if (mode_ != BodyMode::Mover) {
        shape_->getAabb(pose, lo, hi);
        return;
    }
    // An upright capsule's box, as Bullet's capsule gives it.
    const btVector3 half(capsuleRadius_, capsuleRadius_ + capsuleHalfCylinder_, capsuleRadius_);
    lo = pose.getOrigin() - half;
    hi = pose.getOrigin() + half;
}

void ColliderBody::StepBounds(float dt, btVector3& lo, btVector3& hi) const {
    if (mode_ == BodyMode::Dynamic) {
        // Where it would fly unhindered, padded for gravity and bounces along the way.
        const btTransform& now = body_->getWorldTransform();
        const btVector3 travel = body_->getLinearVelocity() * dt;
        btVector3 endLo, endHi;
        shape_->getAabb(now, lo, hi);
        shape_->getAabb(btTransform(now.getBasis(), now.getOrigin() + travel), endLo, endHi);
        const btVector3 pad(1, 1, 1);
        lo.setMin(endLo);
        hi.setMax(endHi);
        // The travel is added on both sides because a bounce can turn the body back. At 10 m/s
        // with dt 0.02, a box from -0.5 to 0.5 first stretches to 0.7, then grows by 1.2 each way
        // to -1.7 and 1.9.
        lo -= pad + travel.absolute();
        hi += pad + travel.absolute();
        return;
    }
    // For kinematic and mover bodies BeginStep has filled these, so it must run first.
    lo = stepLo_;
    hi = stepHi_;
}

void ColliderBody::Park(float dt) {
    if (!movesByCommand()) return;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (movesThisStep_ && mode_ == BodyMode::Mover)
        linear = UprightVelocity(stepStart_, stepEnd_, dt);  // a mover's poses are always unrotated
    else if (movesThisStep_)
        KinematicVelocity(stepStart_, stepEnd_, dt, linear, angular);
    // The next BeginStep takes its start from this pose; left at the old one, it would repeat the
    // finished move.
    body_->setInterpolationWorldTransform(stepEnd_);  // the body already stands at stepEnd_
    body_->setLinearVelocity(linear);
    body_->setAngularVelocity(angular);
    // Keeps PrepareSubstep from moving the body back along its path.
    movesThisStep_ = false;
    body_->forceActivationState(ISLAND_SLEEPING);
    parked_ = true;
}

void ColliderBody::Unpark() {
    if (!parked_) return;
    parked_ = false;
    // Brings back the state that kinematic and mover bodies need to have their velocity derived in
    // substeps.
    body_->forceActivationState(DISABLE_DEACTIVATION);
}

// For a dynamic body, notes the velocities and applies pending forces; for a commanded one, moves
// it the given fraction along its path. At fraction 1 it uses stepEnd_ itself, so no rounding from
// the interpolation is left to look like movement in the next step.
void ColliderBody::PrepareSubstep(float fraction) {
    if (mode_ == BodyMode::Dynamic) {
        linearBefore_ = body_->getLinearVelocity();
        angularBefore_ = body_->getAngularVelocity();
        Rigidbody* rb = rigidbody();
        // Zero force and torque are skipped so that they do not wake a sleeping body. The pending
        // values are not cleared here, so each substep applies them in full.
        if (rb && (rb->pendingForce_.sqrMagnitude() != 0 || rb->pendingTorque_.sqrMagnitude() != 0)) {
            body_->applyCentralForce(ToBt(rb->pendingForce_));
            body_->applyTorque(ToBt(rb->pendingTorque_));
            body_->activate();
        }
        return;
    }
    // Bullet derives a kinematic body's velocity from the pose change of each substep.
    if (movesThisStep_) body_->setWorldTransform(fraction >= 1.0f ? stepEnd_ : Interpolate(stepStart_, stepEnd_, fraction));
}

void ColliderBody::FinishSubstep() {
    // Contacts solved in the substep can add spin, so the limit is applied again after each one.
    if (mode_ == BodyMode::Dynamic) ClampSpin();
}

void ColliderBody::FinishStep() {
    if (mode_ != BodyMode::Dynamic) return;
    // Cleared before the sleep test, so forces last for one step even if the body slept.
    if (Rigidbody* rb = rigidbody()) rb->pendingForce_ = rb->pendingTorque_ = Vector3::zero();
    // A body that fell asleep during the step was active at its start, so its final pose is still
    // written.
    if (!activeAtStart_ && !body_->isActive()) return;  // slept through the step
    Transform* t = owner_.transform();
    t->SetRotation(ObjectRotation());
    t->SetPosition(ObjectPosition());
    // Without this, the pose just written would look like an outside move and teleport the body at
    // the next sync.
    RememberTransform();
}

// --- velocities -------------------------------------------------------------------------

btVector3 ColliderBody::VelocityBeforeSubstep(const btVector3& worldPoint) const {
    const btVector3 arm = worldPoint - body_->getCenterOfMassPosition();
    // Linear velocity plus spin crossed with the arm: linear (5, 0, 0), spin (0, 0, 2) and arm (0,
    // 1, 0) give (3, 0, 0). The saved values are used because the solver has already changed the
    // current ones.
    if (mode_ == BodyMode::Dynamic) return linearBefore_ + angularBefore_.cross(arm);
    return body_->getVelocityInLocalPoint(arm);
}

void ColliderBody::SetVelocities(const btVector3& linear, const btVector3& angular) {
    // Static bodies do not move, and commanded ones get their velocity from their poses.
    if (mode_ != BodyMode::Dynamic) return;
    body_->setLinearVelocity(linear);
    body_->setAngularVelocity(angular);
    ClampSpin();
    body_->activate(true);
}

void ColliderBody::ClampSpin() {
    Rigidbody* rb = rigidbody();
    if (!rb) return;
    const btScalar limit = std::max(rb->maxAngularVelocity(), 0.0f);
    const btVector3 spin = body_->getAngularVelocity();
    const btScalar length2 = spin.length2();
    // Shortens the spin and keeps its axis: limit 7 and spin (0, 14, 0) give (0, 7, 0). With zero
    // spin the test fails even for limit 0, so the division never meets a zero length.
    if (length2 > limit * limit) body_->setAngularVelocity(spin * (limit / std::sqrt(length2)));
}

}  // namespace engine::bullet
