// The one user pointer type on Bullet objects, and the one place it is cast back.
#pragma once
#include <cstdint>

class btCollisionObject;

namespace engine::bullet {

class ColliderBody;

struct BodyTag {
    static constexpr std::uint32_t kMagic = 0x44524C43;  // marks objects made by this module
    std::uint32_t magic = kMagic;
    ColliderBody* body = nullptr;
};

// The collider body that owns a Bullet object, or nullptr for objects this module did not make.
ColliderBody* BodyOf(const btCollisionObject* object);

}  // namespace engine::bullet
