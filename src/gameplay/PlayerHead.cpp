// Head loop start-up.
#include "gameplay/PlayerHead.h"

#include "gameplay/GameplayTypes.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace Varnel::Dorvalo::Gameplay {

void PlayerHead::Start() {
    if (Anim) {
        // At 0.2, one second of the clip takes five to play.
        Anim->speed = ClipSpeed;
        Anim->Play("HeadLoop1");
    }
    // Looked up once, here; if no object has the tag, cameraT stays null.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag(Tags::MainCamera)) cameraT = camera->transform();
}

}  // namespace Varnel::Dorvalo::Gameplay
