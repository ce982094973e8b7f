// What a ray cast learns about one collider it hit.
#pragma once
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;             // world point on the collider's surface
    Vector3 normal;            // surface normal at the point, unit length
    float distance = 0;        // from the ray's origin, metres
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;  // the collider's body, or nullptr when static
};

}  // namespace engine
