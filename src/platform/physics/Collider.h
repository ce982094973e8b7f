// Base of every collider: a shape on a scene object that Bullet collides and ray casts hit.
//
// Without a Rigidbody on the same object the collider is static; moving its transform at run
// time teleports it before the next physics step. With a Rigidbody it is that body's shape.
// SetEnabled(false) switches collisions and ray hits off (a dynamic body keeps flying) and
// ends every collision exemption the collider had (Physics::IgnoreCollision).
// Sizes follow the object's lossy scale.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/math/Bounds.h"

namespace engine {

class Rigidbody;
namespace bullet {
class ColliderBody;
class IgnoredPairs;
struct ShapeDesc;
}  // namespace bullet

class Collider : public Component {
public:
    ~Collider() override;

    // Centre of the shape in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 localCenter);

    // A trigger has no collision response and sends no contact callbacks; ray casts still hit it.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Surface material. Two touching colliders use the average of their values.
    float bounciness() const { return bounciness_; }  // 0 = no bounce, 1 = elastic
    void SetBounciness(float value);
    float friction() const { return friction_; }
    void SetFriction(float value);

    // World-space box around the shape at the object's present pose.
    Bounds bounds() const;
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // A character mover's capsule: it stays upright and takes no Rigidbody. Fixed at
    // construction, so the physics step need not ask the type on every pose.
    bool isMover() const { return isMover_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider(bool isMover = false);
    // The shape in local units, before the object's scale; subclasses describe theirs.
    virtual bullet::ShapeDesc DescribeShape() const = 0;
    // Subclasses call this when a size changes so that Bullet's shape is rebuilt.
    void ShapeChanged();

private:
    friend class Rigidbody;
    friend class bullet::ColliderBody;
    friend class bullet::IgnoredPairs;
    void AttachRigidbody(Rigidbody* body);
    void DetachRigidbody(Rigidbody* body);
    void ReleaseBody();
    // Hands the attached Rigidbody back, keeping its velocities for the collider that takes it next.
    void LetGoOfRigidbody();

    const bool isMover_;
    std::unique_ptr<bullet::ColliderBody> body_;  // created at Awake
    Rigidbody* rigidbody_ = nullptr;
    Vector3 center_;
    bool isTrigger_ = false;
    int exemptions_ = 0;  // pairs in IgnoredPairs that name this collider
    float bounciness_ = 0.0f;
    float friction_ = 0.6f;
};

}  // namespace engine
