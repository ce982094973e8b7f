// A figure of the cup-winner scene: plays the happy clip, turned roughly toward the camera.
#pragma once
#include <array>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Varnel::Dorvalo::Gameplay {

class CelebratePlayer : public engine::Component {
public:
    engine::MeshRenderer* BodyMesh = nullptr;
    std::array<engine::GameObject*, 2> Gloves{};

    static constexpr float ClipSpeed = 0.1f;
    static constexpr float ClipFade = 0.1f;

    void Start() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
