// Kit colours of the cup-winner scene's lead figure.
#include "gameplay/CelebrateCupControl.h"

#include "gameplay/CelebratePlayer.h"
#include "platform/render/MeshRenderer.h"

namespace Varnel::Dorvalo::Gameplay {

namespace {
void Tint(engine::MeshRenderer& mesh, int slot, engine::Color color) {
    if (engine::Material* material = mesh.GetMaterial(slot)) material->color = color;
}
}  // namespace

void CelebrateCupControl::Start() {
    engine::MeshRenderer& body = *Players[0]->BodyMesh;
    Tint(body, 0, {0.2f, 0.2f, 0.2f, 1});
    Tint(body, 2, {0.1f, 0.1f, 0.1f, 1});
    Tint(body, 3, {0.1f, 0.1f, 0.1f, 1});
}

}  // namespace Varnel::Dorvalo::Gameplay
