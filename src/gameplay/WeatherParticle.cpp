// Keeps the weather emitter ahead of the match camera, above the pitch.
#include "gameplay/WeatherParticle.h"

#include "gameplay/CameraControl.h"
#include "platform/core/GameObject.h"

namespace Varnel::Dorvalo::Gameplay {

void WeatherParticle::Update() {
    CameraControl* camera = CameraControl::MainCameraControl;
    if (!camera) return;
    const engine::Transform* node = camera->transform();
    engine::Vector3 ahead = node->forward();
    ahead.y = 0;
    ahead.Normalize();
    transform()->SetPosition(node->position() + ahead * AheadDistance + engine::Vector3(0, Height, 0));
}

}  // namespace Varnel::Dorvalo::Gameplay
