// The character mover: a sweep-and-slide of its capsule, then the transform follows.
#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/MoverSweep.h"
#include "platform/physics/ShapeDesc.h"

namespace engine {

// Moves the capsule by sweeping it through the physics world, then shifts the transform by the
// distance achieved and passes the resulting pose to the body. Flags and velocity are kept for
// later queries until the next Move.
CollisionFlags CharacterController::Move(Vector3 motion) {
    bullet::ColliderBody* body = bullet::ColliderBody::Of(*this);
    // Without an active body the full motion is applied, with no contacts.
    bullet::SlideResult slide{motion, CollisionNone};
    if (body && body->inWorld() && body->collisionEnabled()) {
        body->TeleportIfMoved();  // the transform may have been placed since the last move
        slide = bullet::SlideMover(*body, motion, skinWidth_);
    }
    transform()->Translate(slide.moved);
    if (body) body->CommandPose(body->PoseFromTransform());
    collisionFlags_ = slide.flags;
    // A zero frame time gives zero velocity instead of a division by zero.
    velocity_ = Time::deltaTime > 0 ? slide.moved / Time::deltaTime : Vector3::zero();
    return slide.flags;
}

void CharacterController::SetRadius(float localRadius) {
    radius_ = std::max(localRadius, 0.0f);
    ShapeChanged();
}

void CharacterController::SetHeight(float localHeight) {
    height_ = std::max(localHeight, 0.0f);
    ShapeChanged();
}

bullet::ShapeDesc CharacterController::DescribeShape() const {
    bullet::ShapeDesc desc;
    desc.kind = bullet::ShapeDesc::Kind::Capsule;
    desc.radius = radius_;
    // Only the description is raised, not height_: radius 0.5 with height 0.6 describes 1.0, and a
    // smaller radius later restores 0.6.
    desc.height = std::max(height_, 2.0f * radius_);
    desc.axis = 1;
    return desc;
}

}  // namespace engine
