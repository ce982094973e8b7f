// Decorative: moves an object to and fro along an axis, one stroke per 1 / Speed seconds.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

class Swing_A : public engine::Component {
public:
    float Speed = 1;
    float Lerp = 0;
    int Direction = 1;
    engine::Vector3 InitPosition;
    engine::Vector3 Axis;
    float Radius = 1;

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
