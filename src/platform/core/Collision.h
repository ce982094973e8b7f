// What a contact-enter callback learns about the other body.
#pragma once
#include <string>

#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    const std::string* tag = nullptr;  // the other object's tag
    Vector3 relativeVelocity;          // other body's velocity minus ours at the contact
    Vector3 point;
    Vector3 normal;                    // pointing from the other body toward ours
};

}  // namespace engine
