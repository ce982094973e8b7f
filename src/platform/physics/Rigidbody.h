// A moving body driven by Bullet. It uses the collider on its own object as its shape (without
// one it stays inert). Dynamic bodies write their pose back to the object's transform after each
// physics step; kinematic bodies follow the transform (MovePosition moves them with a velocity
// that pushes what they touch; setting the transform teleports them).
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace engine {

class Collider;
namespace bullet {
class ColliderBody;
}

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    // Linear and angular drag per second: velocity decays by exp(-drag) over one second.
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    // Spin is clamped to this many radians per second after every substep and on
    // SetAngularVelocity, keeping the axis.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    // Switching either way keeps the pose and starts the body at rest.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    Vector3 velocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // The object's pose as the physics sees it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Kinematic: moves there during the next step, pushing what it touches. Dynamic: teleports.
    void MovePosition(Vector3 worldPosition);
    void MoveRotation(Quaternion worldRotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // A resting body sleeps on its own and wakes when touched or changed.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class bullet::ColliderBody;
    Collider* collider_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    // Held while no collider carries the body; pushed into Bullet when one attaches.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;   // Force and Acceleration modes, applied in every substep of the next step
    Vector3 pendingTorque_;
};

}  // namespace engine
