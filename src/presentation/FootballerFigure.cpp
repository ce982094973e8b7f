// Footballer dressing: the rig takes over the template's spine and head nodes, so the shirt
// number, the hair anchor and the spine lean all follow the pose.
#include "presentation/FootballerFigure.h"

#include "data/Player.h"
#include "gameplay/Player.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/FigureBody.h"
#include "presentation/FigureMaterials.h"
#include "presentation/FigureParts.h"
#include "presentation/FigureRig.h"
#include "presentation/FootballerMarkers.h"

namespace Varnel::Dorvalo {
namespace {

using engine::HumanBone;
using engine::Vector3;

// Assembles a footballer's looks around one skeleton: the rig is built first, because the body is
// skinned to it and the gloves, number and trails are parented to its bones. Body and base nodes
// are required, while gloves, number and shadow are dressed only if the footballer has them. The
// markers component is added last and does its own work later, on the first frame.
constexpr float ShadowSize = 1.3f;
constexpr float NumberHeight = 0.17f;
const Vector3 NumberOnBack{0, 0.1f, -0.113f};  // from the chest joint, just off the shirt
const Vector3 GloveOnHand{0, -0.06f, 0.005f};

// Copies the record's colours channel by channel; the result is filled in the order skin, hair
// style, hair colour.
FigureLook LookOf(const ScriptableObjects::Player& data) {
    const auto c = [](ScriptableObjects::ColorRGBA v) { return engine::Color(v.r, v.g, v.b, v.a); };
    return {c(data.m_SkinMaterial), data.HairStyle, c(data.HairColor)};
}

void Gloves(Gameplay::Player& footballer, engine::Skeleton& skeleton) {
    const HumanBone hands[2] = {HumanBone::HandL, HumanBone::HandR};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* glove = footballer.Gloves[size_t(i)];
        // Each hand is checked by itself, so a footballer with one glove object still gets that
        // one dressed.
        if (!glove) continue;
        // The glove keeps its local rotation and scale under the hand bone; its position is then
        // replaced by the fixed offset from the joint.
        glove->transform()->SetParent(skeleton.bone(hands[i]), false);
        glove->transform()->localPosition = GloveOnHand;
        // One mesh serves both hands of every footballer and is made when the first glove is
        // dressed.
        static const auto mesh = FigureBody::Glove();
        glove->AddComponent<engine::MeshFilter>(mesh);
        glove->AddComponent<engine::MeshRenderer>(FigureMaterials::Glove());
    }
}

// Parenting keeps the local values the text had under its former parent, so position and rotation
// are both set again here. Otherwise the number would sit on the chest at an offset meant for
// another node.
void Number(engine::TextMesh& number, engine::Skeleton& skeleton) {
    number.transform()->SetParent(skeleton.bone(HumanBone::Chest), false);
    number.transform()->localPosition = NumberOnBack;
    number.transform()->localRotation = engine::Quaternion::identity();
    number.characterSize = NumberHeight;
}

// Streaks from both heels and the head while sprinting.
void SprintTrails(Gameplay::Player& footballer, engine::Skeleton& skeleton) {
    const HumanBone anchors[3] = {HumanBone::FootL, HumanBone::FootR, HumanBone::Head};
    for (int i = 0; i < 3; ++i) {
        // Each trail has a node of its own at the joint, so it follows the bone through the
        // animation.
        engine::GameObject* node = engine::GameObject::Create("SprintTrail", skeleton.bone(anchors[i]));
        node->transform()->localPosition = Vector3::zero();
        auto* trail = node->AddComponent<engine::TrailRenderer>();
        trail->SetSharedMaterial(FigureMaterials::SprintTrail());
        trail->time = 0.25f;
        // Index 2 is the head, whose streak is wider than those of the feet.
        trail->startWidth = i == 2 ? 0.12f : 0.08f;
        trail->endWidth = 0;
        trail->startColor = {1, 1, 1, 0.45f};
        trail->endColor = {1, 1, 1, 0};
        trail->maxPoints = 32;
        // Stored in the order left foot, right foot, head; changing the anchors above changes what
        // each slot means.
        footballer.m_SprintTrails[size_t(i)] = trail;
    }
}

}  // namespace

void FootballerFigure::Build(Gameplay::Player& footballer, const ScriptableObjects::Player& data) {
    engine::GameObject* root = footballer.gameObject();
    // Without these two nodes nothing is built at all, so no half-dressed figure is left behind.
    if (!footballer.BaseBody || !footballer.BodyMeshObject) return;
    engine::Skeleton& skeleton = *FigureRig::Build(root, footballer.BaseBody, footballer.Spine, footballer.HeadBone);
    FigureParts::Body(*footballer.BodyMeshObject, skeleton, LookOf(data));
    Gloves(footballer, skeleton);
    if (footballer.PlayerNumberText) Number(*footballer.PlayerNumberText, skeleton);
    if (footballer.PlayerShadow) FigureParts::Shadow(*footballer.PlayerShadow, ShadowSize);
    SprintTrails(footballer, skeleton);
    FigureParts::Animate(footballer.m_Animator, footballer.Anim, false);
    // The link must be set before the component's Start, which does nothing when it is null.
    root->AddComponent<FootballerMarkers>()->Footballer = &footballer;
}

}  // namespace Varnel::Dorvalo
