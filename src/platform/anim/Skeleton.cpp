// Skeleton binding and posing.
#include "platform/anim/Skeleton.h"

#include "platform/core/Transform.h"

namespace engine {

// Remembers each bone's rotation at binding and writes poses as rest times pose rotation, so
// applying a pose again replaces the last one instead of adding to it. Unbound bones are skipped.
void Skeleton::Bind(HumanBone bone, Transform* transform) {
    bones_[size_t(bone)] = transform;
    if (!transform) return;
    rest_[size_t(bone)] = transform->localRotation;
    if (bone == HumanBone::Hips) hipsRest_ = transform->localPosition;
}

void Skeleton::Apply(const Pose& pose) {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i]) bones_[i]->localRotation = rest_[i] * pose.rotations[i];
    if (Transform* hips = bones_[size_t(HumanBone::Hips)]) hips->localPosition = hipsRest_ + pose.hipsOffset;
}

}  // namespace engine
