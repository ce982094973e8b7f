// Shared figure dressing.
#include "presentation/FigureParts.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "presentation/FigureBody.h"
#include "presentation/FigureControllers.h"
#include "presentation/FigureMaterials.h"
#include "presentation/FigureMeshBuilder.h"
#include "presentation/GroundMarks.h"

namespace Varnel::Dorvalo {
namespace {
// Below this many rows of the screen a figure's limbs are a few pixels across, and the coarse
// build's fewer sides do not show.
constexpr float FarBelowRows = 90;
}  // namespace

engine::SkinnedMeshRenderer* FigureParts::Body(engine::GameObject& bodyMesh, engine::Skeleton& skeleton,
                                               const FigureLook& look) {
    auto* body = bodyMesh.AddComponent<engine::SkinnedMeshRenderer>();
    const auto& kit = FigureMaterials::Kit();
    body->sharedMaterials = {kit, kit, kit, kit, FigureMaterials::Detail()};
    body->GetMaterial(FigureMeshBuilder::Skin)->color = look.skin;
    // Only the eye needs the mesh; the bones it would follow are the rig's and stay.
    if (!engine::Application::isUnwatched) {
        body->Setup(FigureBody::Build(look), &skeleton);
        body->SetFarBody(FigureBody::Build(look, true), FarBelowRows);
    }
    return body;
}

void FigureParts::Shadow(engine::GameObject& shadow, float size) {
    GroundMarks::Dress(shadow, GroundMarks::Blob(), FigureMaterials::Shadow(), size);
}

void FigureParts::Animate(engine::Animator* animator, engine::Animation* legacy, bool isReferee) {
    const bool pose = !engine::Graphics::isHeadless();
    if (animator) {
        animator->applyPose = pose;
        animator->SetController(isReferee ? FigureControllers::Referee() : FigureControllers::Footballer());
    }
    if (legacy) legacy->applyPose = pose;
}

}  // namespace Varnel::Dorvalo
