// One pose of the humanoid skeleton: a local rotation per bone on top of its rest rotation, and
// the hips' offset from their rest position (crouches, slides, jumps).
#pragma once
#include <array>

#include "platform/anim/HumanBone.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Pose {
    std::array<Quaternion, kHumanBoneCount> rotations{};
    Vector3 hipsOffset;

    Quaternion& operator[](HumanBone bone) { return rotations[size_t(bone)]; }
    const Quaternion& operator[](HumanBone bone) const { return rotations[size_t(bone)]; }

    // out = a at t = 0, b at t = 1 (out may alias a or b).
    static void Blend(const Pose& a, const Pose& b, float t, Pose& out);
};

}  // namespace engine
