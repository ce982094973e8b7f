// Joint table and bone nodes of the figures.
#include "presentation/FigureRig.h"

#include <array>

#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"

namespace Varnel::Dorvalo {
namespace {

using engine::HumanBone;
using engine::Vector3;

// One sideways distance for shoulder, elbow and hand, so the arms hang straight down at rest.
constexpr float Shoulder = 0.215f;
constexpr float HipJoint = 0.095f;

// Indexed by HumanBone, so the rows must keep that order. The values are places in figure space,
// not offsets from the parent.
constexpr std::array<Vector3, engine::kHumanBoneCount> kJoints{{
    {0, 0.95f, 0},                 // hips
    {0, 1.05f, 0},                 // spine
    {0, 1.24f, 0},                 // chest
    {0, 1.47f, 0},                 // neck
    {0, 1.56f, 0},                 // head
    {-Shoulder, 1.44f, 0}, {-Shoulder, 1.16f, 0}, {-Shoulder, 0.92f, 0},
    {Shoulder, 1.44f, 0}, {Shoulder, 1.16f, 0}, {Shoulder, 0.92f, 0},
    {-HipJoint, 0.92f, 0}, {-HipJoint, 0.49f, 0}, {-HipJoint, 0.08f, 0},
    {HipJoint, 0.92f, 0}, {HipJoint, 0.49f, 0}, {HipJoint, 0.08f, 0},
}};

// Same order as the joints. Names go only to nodes made here; a spine or head passed in keeps its
// own.
constexpr const char* kNames[engine::kHumanBoneCount] = {
    "Hips", "Spine", "Chest", "Neck", "Head", "UpperArmL", "LowerArmL", "HandL", "UpperArmR", "LowerArmR", "HandR",
    "UpperLegL", "LowerLegL", "FootL", "UpperLegR", "LowerLegR", "FootR",
};

}  // namespace

// Gives the rest place in figure space, the one Build turns into local offsets.
Vector3 FigureRig::Joint(HumanBone bone) { return kJoints[size_t(bone)]; }

engine::Skeleton* FigureRig::Build(engine::GameObject* root, engine::Transform* body, engine::Transform* spine,
                                   engine::Transform* head) {
    std::array<engine::Transform*, engine::kHumanBoneCount> nodes{};
    auto* skeleton = root->AddComponent<engine::Skeleton>();
    for (int i = 0; i < engine::kHumanBoneCount; ++i) {
        const HumanBone bone = HumanBone(i);
        const int parent = engine::kHumanBoneParent[i];
        engine::Transform* given = bone == HumanBone::Spine ? spine : bone == HumanBone::Head ? head : nullptr;
        engine::Transform* node = given ? given : engine::GameObject::Create(kNames[i])->transform();
        // Parents must come before their children in bone order, or the entry read here would
        // still be null. A bone without a parent hangs on `body`.
        node->SetParent(parent < 0 ? body : nodes[size_t(parent)], false);
        // A bone at height 1.16 under a parent at 1.44 gets -0.28. With no rotation and unit scale
        // along the chain, the offsets add up to the table again.
        node->localPosition = kJoints[size_t(i)] - (parent < 0 ? Vector3::zero() : kJoints[size_t(parent)]);
        node->localRotation = engine::Quaternion::identity();
        node->localScale = Vector3::one();
        nodes[size_t(i)] = node;
        skeleton->Bind(bone, node);
    }
    return skeleton;
}

}  // namespace Varnel::Dorvalo
