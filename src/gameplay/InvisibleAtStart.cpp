// Hides the object's renderer on the first frame.
#include "gameplay/InvisibleAtStart.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace Varnel::Dorvalo::Gameplay {

void InvisibleAtStart::Start() {
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

}  // namespace Varnel::Dorvalo::Gameplay
