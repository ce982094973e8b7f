// Remembers a transform's local values and those of its ancestors, to tell cheaply that its
// world pose cannot have changed since. Internal to the physics module.
#pragma once
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace engine::bullet {

class PoseWatch {
public:
    // `ownRotation`: whether the transform's own rotation counts (an upright mover ignores it).
    void Remember(const Transform& transform, bool ownRotation);
    // True when the transform and every ancestor hold bit for bit the values they held, under
    // the same parents: the world pose is then the one remembered. False says nothing.
    bool Unchanged(const Transform& transform) const;

private:
    struct Level {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The transform first, then its parent, ...; deeper nesting is not watched.
    std::array<Level, 4> levels_{};
    int depth_ = 0;  // 0: nothing watched
    bool ownRotation_ = true;
};

}  // namespace engine::bullet
