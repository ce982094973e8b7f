// Referee dressing.
#include "presentation/RefereeFigure.h"

#include "gameplay/Refery.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/core/GameObject.h"
#include "presentation/FigureMeshBuilder.h"
#include "presentation/FigureParts.h"
#include "presentation/FigureRig.h"

namespace Varnel::Dorvalo {
namespace {

constexpr engine::Color Kit{0.06f, 0.06f, 0.07f, 1};
const FigureLook Look{{0.78f, 0.58f, 0.42f, 1}, "short", {0.12f, 0.09f, 0.07f, 1}};

// The template's own node of that name, or a new one.
engine::GameObject* Node(engine::Transform* parent, const char* name) {
    if (engine::Transform* found = parent->Find(name)) return found->gameObject();
    return engine::GameObject::Create(name, parent);
}

}  // namespace

// Dresses the referee's existing object in place. Nodes its template already carries are reused by
// name, and missing ones are created under the same parent.
void RefereeFigure::Build(Gameplay::Refery& referee) {
    engine::GameObject* root = referee.gameObject();
    engine::GameObject* body = Node(root->transform(), "BaseBody");
    engine::GameObject* mesh = Node(body->transform(), "BodyMesh");
    // The rig comes before the body, because the skinned mesh is made against this skeleton; the
    // result is dereferenced, so it must not be null.
    engine::Skeleton& skeleton = *FigureRig::Build(root, body->transform(), nullptr, nullptr);
    engine::SkinnedMeshRenderer* renderer = FigureParts::Body(*mesh, skeleton, Look);
    // The colour is written into the material itself, so anything sharing that material changes
    // with it.
    renderer->GetMaterial(FigureMeshBuilder::Shorts)->color = Kit;
    renderer->GetMaterial(FigureMeshBuilder::Socks)->color = Kit;
    referee.BodyMesh = renderer;
    // The shadow is optional: a referee with no PlayerShadow is built without one.
    if (referee.PlayerShadow) FigureParts::Shadow(*referee.PlayerShadow->gameObject(), 1.3f);
    FigureParts::Animate(referee.AnimController, referee.Anim, true);
}

}  // namespace Varnel::Dorvalo
