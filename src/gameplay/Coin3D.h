// Decorative: spins a coin about its local z axis.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Transform;
}

namespace Varnel::Dorvalo::Gameplay {

class Coin3D : public engine::Component {
public:
    engine::Transform* Coin = nullptr;

    static constexpr float DegreesPerSecond = 300.0f;

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
