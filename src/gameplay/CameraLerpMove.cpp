// The glide between camera points and the bob.
#include "gameplay/CameraLerpMove.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {

using engine::Quaternion;
using engine::Vector3;

void CameraLerpMove::StartCameraMove(engine::Transform* nextP) {
    LastCameraPos = CameraPos;
    LastCameraRot = transform()->rotation();
    CameraLerp = 0;
    CameraMove = true;
    NextCameraPoint = nextP;
}

void CameraLerpMove::Start() { CameraPos = transform()->position(); }

void CameraLerpMove::Update() {
    const float dt = engine::Time::deltaTime;
    if (CameraMove && NextCameraPoint) {
        CameraLerp += dt;
        if (CameraLerp >= 1) {
            CameraLerp = 1;
            CameraMove = false;
        }
        CameraPos = Vector3::Lerp(LastCameraPos, NextCameraPoint->position(), CameraLerp);
        transform()->SetRotation(Quaternion::Lerp(LastCameraRot, NextCameraPoint->rotation(), CameraLerp));
    }
    CameraArc += BobSpeed * dt;
    transform()->SetPosition(CameraPos + Vector3(0, BobHeight * std::sin(CameraArc), 0));
}

}  // namespace Varnel::Dorvalo::Gameplay
