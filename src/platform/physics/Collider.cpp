// Collider lifecycle: the Bullet object is made at Awake, joins the world while the object is
// active, collides while the component is enabled, and goes with OnDestroy.
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/ShapeDesc.h"

namespace engine {

Collider::Collider(bool isMover) : isMover_(isMover) {}

// OnDestroy normally releases the body first; ReleaseBody returns at once when body_ is already
// null, so running it twice does no harm.
Collider::~Collider() { ReleaseBody(); }

void Collider::SetCenter(Vector3 localCenter) {
    center_ = localCenter;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    // Reconfigure takes the body out of the world and puts it back, so an unchanged value is
    // dropped before that.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (body_) body_->Reconfigure();
}

void Collider::SetBounciness(float value) {
    bounciness_ = std::clamp(value, 0.0f, 1.0f);
    if (body_) body_->ApplyMaterial();
}

void Collider::SetFriction(float value) {
    friction_ = std::max(value, 0.0f);
    if (body_) body_->ApplyMaterial();
}

void Collider::ShapeChanged() {
    if (body_) body_->RebuildShape();
}

Bounds Collider::bounds() const {
    const Vector3 scale = transform()->lossyScale();
    btVector3 lo, hi;
    // The live shape is reused only while it matches the present scale. The pose is read from the
    // transform on every call, so an object moved since the last step still gets its present box.
    if (body_ && body_->BuiltFor(scale)) {
        body_->shape().getAabb(bullet::ColliderBody::ShapePose(*this), lo, hi);
    } else {
        // Not awake yet, or rescaled since the last step: a shape made for the question.
        bullet::BuiltShape built = bullet::BuildShape(DescribeShape(), scale);
        built.shape->getAabb(bullet::ColliderBody::ShapePose(*this), lo, hi);
    }
    return Bounds::FromMinMax(bullet::FromBt(lo), bullet::FromBt(hi));
}

void Collider::Awake() {
    // The first collider on the object to wake claims the Rigidbody. Others there find
    // rb->collider_ set and stay static.
    if (!rigidbody_ && !isMover_)
        if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>(); rb && !rb->collider_) {
            rigidbody_ = rb;
            rb->collider_ = this;
        }
    // Made after the claim, because the ColliderBody constructor reads rigidbody_ to choose its
    // mode and starting velocities.
    body_ = std::make_unique<bullet::ColliderBody>(*this);
}

void Collider::OnEnable() {
    if (!body_) return;
    // For a body outside the world this only stores the flag, which EnterWorld then turns into the
    // collision filter. A body that stayed in the world re-enters here, and the next call returns
    // early.
    body_->SetCollisionEnabled(true);
    body_->EnterWorld();
}

void Collider::OnDisable() {
    if (!body_) return;
    bullet::IgnoredPairs::Clear(*this);
    if (gameObject()->activeInHierarchy() && !gameObject()->isDestroyed())
        body_->SetCollisionEnabled(false);  // the body stays: a dynamic one keeps flying
    else
        body_->LeaveWorld();
}

void Collider::OnDestroy() { ReleaseBody(); }

void Collider::ReleaseBody() {
    if (!body_) return;
    bullet::IgnoredPairs::Clear(*this);
    bullet::ContactRecorder::Instance().ForgetCollider(this);
    // Must come before the reset, since reading the velocities needs the body.
    if (rigidbody_) LetGoOfRigidbody();
    body_.reset();
}

void Collider::LetGoOfRigidbody() {
    // Read while the body is still ours: the velocities live in Bullet until now.
    rigidbody_->velocity_ = rigidbody_->velocity();
    rigidbody_->angularVelocity_ = rigidbody_->angularVelocity();
    // Both ends of the link are cleared together, which leaves the Rigidbody free for another
    // collider to claim.
    rigidbody_->collider_ = nullptr;
    rigidbody_ = nullptr;
}

void Collider::AttachRigidbody(Rigidbody* body) {
    if (isMover_) {
        Debug::LogError("Rigidbody on \"" + gameObject()->name + "\" ignored: a CharacterController moves by itself");
        return;
    }
    if (rigidbody_) return;
    rigidbody_ = body;
    body->collider_ = this;
    // Before Awake only the link is recorded; the ColliderBody constructor picks up mode and
    // velocities later.
    if (!body_) return;
    body_->Reconfigure();
    // Reconfigure zeroes the velocities when the mode changes, so the stored ones go in after it.
    // A kinematic body ignores them.
    body_->SetVelocities(bullet::ToBt(body->velocity_), bullet::ToBt(body->angularVelocity_));
}

void Collider::DetachRigidbody(Rigidbody* body) {
    if (rigidbody_ != body) return;
    // The link goes first, so that Reconfigure finds no Rigidbody and makes the body static.
    LetGoOfRigidbody();
    if (body_) body_->Reconfigure();
}

}  // namespace engine
