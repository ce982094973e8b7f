// Rigid body settings and state, forwarded to the Bullet body of the collider it drives.
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBody.h"

namespace engine {
namespace {

// Setters store their value here and then push it to the ColliderBody reached through collider_,
// so a setting made without a collider is not lost. Velocity and pose getters prefer the Bullet
// body and fall back to the stored velocity or the transform. Awake links this body to a collider
// that is already up; OnDestroy and the destructor break the link. Forces, torques and sleep calls
// do nothing unless a dynamic body is attached.
bullet::ColliderBody* BodyOf(const Collider* collider) {
    return collider ? bullet::ColliderBody::Of(*collider) : nullptr;
}

// Gives nullptr for a kinematic body as well as a missing one, so callers need a single check
// before changing velocities or activation.
bullet::ColliderBody* DynamicBodyOf(const Collider* collider) {
    bullet::ColliderBody* body = BodyOf(collider);
    return body && body->mode() == bullet::BodyMode::Dynamic ? body : nullptr;
}

// A kinematic body goes to its transform's new pose during the next step, pushing what it meets;
// a dynamic one is teleported there when the step starts.
void CommandIfKinematic(const Collider* collider) {
    bullet::ColliderBody* body = BodyOf(collider);
    if (body && body->mode() == bullet::BodyMode::Kinematic) body->CommandPose(body->PoseFromTransform());
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Detaches if still linked, so the collider is not left pointing at a freed body.
    if (collider_) collider_->DetachRigidbody(this);
}

void Rigidbody::Awake() {
    if (collider_) return;
    // A collider that woke first takes this body now; one that wakes later finds it itself.
    if (Collider* collider = gameObject()->GetComponent<Collider>(); collider && bullet::ColliderBody::Of(*collider))
        collider->AttachRigidbody(this);
}

void Rigidbody::OnDestroy() {
    if (collider_) collider_->DetachRigidbody(this);
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet treats zero mass as static, so zero and negative values become 1e-6 kg.
    mass_ = std::max(kilograms, 1e-6f);
    if (auto* body = BodyOf(collider_)) body->ApplyMass();
}

void Rigidbody::SetDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    if (auto* body = BodyOf(collider_)) body->ApplyDamping();
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
    if (auto* body = BodyOf(collider_)) body->ApplyDamping();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
    if (auto* body = DynamicBodyOf(collider_)) body->ClampSpin();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    // Gravity has no call of its own: the flag reaches Bullet through the same ApplyMass that
    // SetMass uses.
    if (auto* body = BodyOf(collider_)) body->ApplyMass();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the current mode again must not stop a moving body, so it leaves before the
    // velocities are zeroed.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    velocity_ = angularVelocity_ = Vector3::zero();
    if (auto* body = BodyOf(collider_)) body->Reconfigure();
}

Vector3 Rigidbody::velocity() const {
    auto* body = BodyOf(collider_);
    // While a body exists Bullet's value is the live one; velocity_ is only what was last set
    // here.
    return body ? bullet::FromBt(body->body().getLinearVelocity()) : velocity_;
}

Vector3 Rigidbody::angularVelocity() const {
    auto* body = BodyOf(collider_);
    return body ? bullet::FromBt(body->body().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    if (isKinematic_) return;  // a kinematic body's velocity comes from its moves
    velocity_ = metresPerSecond;
    // SetVelocities takes both parts, so the current spin is passed back unchanged.
    if (auto* body = DynamicBodyOf(collider_)) body->SetVelocities(bullet::ToBt(metresPerSecond), body->body().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (isKinematic_) return;
    const float length = radiansPerSecond.magnitude();
    angularVelocity_ = length > maxAngularVelocity_ ? radiansPerSecond * (maxAngularVelocity_ / length) : radiansPerSecond;
    if (auto* body = DynamicBodyOf(collider_)) body->SetVelocities(body->body().getLinearVelocity(), bullet::ToBt(radiansPerSecond));
}

Vector3 Rigidbody::position() const {
    auto* body = BodyOf(collider_);
    return body ? body->ObjectPosition() : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    auto* body = BodyOf(collider_);
    return body ? body->ObjectRotation() : transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 worldPosition) {
    // The transform must change first, because the kinematic command reads its target pose from
    // it.
    transform()->SetPosition(worldPosition);
    CommandIfKinematic(collider_);
}

void Rigidbody::MoveRotation(Quaternion worldRotation) {
    transform()->SetRotation(worldRotation);
    CommandIfKinematic(collider_);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    auto* body = DynamicBodyOf(collider_);
    if (!body) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Force is mass times acceleration: 3 m/s² on a 2 kg body adds 6 N. Both pending modes
        // wait for the step, while the two below change the velocity at once.
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: body->body().applyCentralImpulse(bullet::ToBt(force)); break;
        case ForceMode::VelocityChange:
            body->body().setLinearVelocity(body->body().getLinearVelocity() + bullet::ToBt(force));
            break;
    }
    // Bullet does not integrate a sleeping body, so without this the push would have no effect
    // until something else woke it.
    body->body().activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    auto* body = DynamicBodyOf(collider_);
    if (!body) return;
    btRigidBody& b = body->body();
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        case ForceMode::Acceleration:
            // Bullet keeps the inverse world inertia; inverting it gives the inertia tensor, which
            // turns an angular acceleration into the torque that causes it.
            pendingTorque_ += bullet::FromBt(b.getInvInertiaTensorWorld().inverse() * bullet::ToBt(torque));
            break;
        case ForceMode::Impulse: b.applyTorqueImpulse(bullet::ToBt(torque)); break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + bullet::ToBt(torque)); break;
    }
    // Impulse and VelocityChange have already altered the spin, so the limit is applied now
    // instead of waiting for the next substep.
    body->ClampSpin();
    b.activate(true);
}

void Rigidbody::Sleep() {
    if (auto* body = DynamicBodyOf(collider_)) {
        // Both velocities are cleared before sleeping, so the body does not resume its old motion
        // when it wakes.
        body->body().setLinearVelocity(btVector3(0, 0, 0));
        body->body().setAngularVelocity(btVector3(0, 0, 0));
        body->body().setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (auto* body = DynamicBodyOf(collider_)) body->body().activate(true);
}

bool Rigidbody::IsSleeping() const {
    auto* body = DynamicBodyOf(collider_);
    // Kinematic and unattached bodies report false, since only a dynamic body is looked at.
    return body && body->body().getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
