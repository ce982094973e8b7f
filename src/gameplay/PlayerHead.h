// Decorative head on menu screens: loops its idle clip and remembers the main camera.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::Gameplay {

class PlayerHead : public engine::Component {
public:
    engine::Animation* Anim = nullptr;
    engine::Transform* cameraT = nullptr;

    static constexpr float ClipSpeed = 0.2f;

    void Start() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
