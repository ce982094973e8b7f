// Texture scrolling on the object's own material copy.
#include "gameplay/MoveMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace Varnel::Dorvalo::Gameplay {

void MoveMaterial::Update() {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer || !renderer->material()) return;
    renderer->material()->mainTextureOffset += delta * engine::Time::deltaTime;
}

}  // namespace Varnel::Dorvalo::Gameplay
