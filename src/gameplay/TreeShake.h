// Decorative: rocks a tree gently about its own forward axis.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

namespace Varnel::Dorvalo::Gameplay {

class TreeShake : public engine::Component {
public:
    float arc = 0;
    engine::Quaternion InitRotation;

    static constexpr float ArcSpeed = 0.5f;
    static constexpr float SwayDegrees = 10.0f;

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
