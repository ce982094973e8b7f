// The bones of the small humanoid skeleton every figure shares, parents before children.
#pragma once
#include <cstdint>

namespace engine {

enum class HumanBone : uint8_t {
    Hips, Spine, Chest, Neck, Head,
    UpperArmL, LowerArmL, HandL,
    UpperArmR, LowerArmR, HandR,
    UpperLegL, LowerLegL, FootL,
    UpperLegR, LowerLegR, FootR,
};

inline constexpr int kHumanBoneCount = 17;

constexpr int BoneIndex(HumanBone bone) { return int(bone); }

// The parent of each bone in the chain; Hips has none (-1).
inline constexpr int kHumanBoneParent[kHumanBoneCount] = {
    -1, 0, 1, 2, 3,  // hips, spine, chest, neck, head
    2, 5, 6,         // left arm hangs from the chest
    2, 8, 9,         // right arm
    0, 11, 12,       // left leg hangs from the hips
    0, 14, 15,       // right leg
};

}  // namespace engine
