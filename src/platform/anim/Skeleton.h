// The bone transforms of one figure, bound to the humanoid bones, with their rest pose. Poses
// from clips are applied on top of the rest rotations; the hips also take the pose's offset.
#pragma once
#include <array>

#include "platform/anim/Pose.h"
#include "platform/core/Component.h"

namespace engine {

class Skeleton : public Component {
public:
    // Records the transform's present local rotation (and, for the hips, position) as its rest.
    void Bind(HumanBone bone, Transform* transform);
    Transform* bone(HumanBone b) const { return bones_[size_t(b)]; }

    void Apply(const Pose& pose);
    void ApplyRest() { Apply(Pose{}); }

private:
    std::array<Transform*, kHumanBoneCount> bones_{};
    std::array<Quaternion, kHumanBoneCount> rest_{};
    Vector3 hipsRest_;
};

}  // namespace engine
