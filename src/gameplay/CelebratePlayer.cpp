// Cup-winner figure start-up.
#include "gameplay/CelebratePlayer.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo::Gameplay {

void CelebratePlayer::Start() {
    if (auto* anim = gameObject()->GetComponent<engine::Animation>()) {
        anim->speed = ClipSpeed;
        anim->CrossFade("Player_Happy1", ClipFade);
    }
    float heading = 180.0f + float(engine::Random::Range(-50, 50));
    transform()->SetRotation(engine::Quaternion::Euler(0, heading, 0));
}

}  // namespace Varnel::Dorvalo::Gameplay
