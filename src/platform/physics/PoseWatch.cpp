// A body's pose check runs every physics step for every collider; most sit under a stadium's
// nested objects, whose world pose costs a walk of rotations to work out.
#include "platform/physics/PoseWatch.h"

#include <cstring>

#include "platform/core/Transform.h"

namespace engine::bullet {
namespace {

// Bit for bit: the same bits give the same world pose, and comparing them is cheap.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void PoseWatch::Remember(const Transform& transform, bool ownRotation) {
    ownRotation_ = ownRotation;
    depth_ = 0;
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (depth_ == int(levels_.size())) {
            depth_ = 0;
            return;
        }
        levels_[size_t(depth_++)] = {t, t->localPosition, t->localRotation, t->localScale};
    }
}

bool PoseWatch::Unchanged(const Transform& transform) const {
    const Transform* t = &transform;
    for (int i = 0; i < depth_; ++i) {
        const Level& level = levels_[size_t(i)];
        if (t != level.transform || !SameBytes(t->localPosition, level.position) ||
            !SameBytes(t->localScale, level.scale) ||
            ((i > 0 || ownRotation_) && !SameBytes(t->localRotation, level.rotation)))
            return false;
        t = t->parent();
    }
    return depth_ > 0 && t == nullptr;
}

}  // namespace engine::bullet
