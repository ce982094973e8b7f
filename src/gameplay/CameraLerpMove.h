// Glides a camera from where it is to a scene point in one second, with a gentle vertical
// bob at all times. Scenes bind StartCameraMove to their controls; the match does not use it.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Varnel::Dorvalo::Gameplay {

class CameraLerpMove : public engine::Component {
public:
    engine::Vector3 LastCameraPos;
    engine::Quaternion LastCameraRot;
    engine::Transform* NextCameraPoint = nullptr;
    engine::Vector3 CameraPos;  // the glide's position, before the bob
    float CameraLerp = 0;
    bool CameraMove = false;
    float CameraArc = 0;

    static constexpr float BobHeight = 0.16f;
    static constexpr float BobSpeed = 3.0f;  // radians per second

    void StartCameraMove(engine::Transform* nextP);

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
