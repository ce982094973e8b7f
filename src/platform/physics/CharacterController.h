// The kinematic character mover of footballers and the referee: an upright capsule that moves
// only when asked, by a displacement, sliding along static colliders and other movers.
//
// It never falls by itself: the caller adds the downward part of each displacement (the
// footballer asks for -10 m/s), and the ground stops it. It does not collide with bodies that
// have a Rigidbody (the ball); the ball collides with it instead, and is pushed by the velocity
// of its moves. The capsule ignores the object's rotation, as a walking body stays upright.
#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace engine {

class CharacterController : public Collider {
public:
    CharacterController() : Collider(true) {}
    // Moves by up to `motion` (world metres), stopping at and sliding along what is in the way.
    // Returns which parts of the capsule touched something.
    CollisionFlags Move(Vector3 motion);

    float radius() const { return radius_; }
    void SetRadius(float localRadius);
    // Full height including both caps; at least 2 x radius.
    float height() const { return height_; }
    void SetHeight(float localHeight);
    // Gap kept between the capsule and what it slides along, metres.
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres) { skinWidth_ = metres > 0 ? metres : 0; }

    // The last Move touched something with the lower cap.
    bool isGrounded() const { return (collisionFlags_ & CollisionBelow) != 0; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // Displacement of the last Move divided by the frame's delta time.
    Vector3 velocity() const { return velocity_; }

protected:
    bullet::ShapeDesc DescribeShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skinWidth_ = 0.01f;
    CollisionFlags collisionFlags_ = CollisionNone;
    Vector3 velocity_;
};

}  // namespace engine
