// Decorative: slides an object back and forth along an axis on a sine.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

class LineMovement : public engine::Component {
public:
    engine::Vector3 InitPosition;
    engine::Vector3 axis{0, 0, 1};
    float Raduis = 2;
    float Speed = 1;
    float StartPos = 0;
    float pos = 0;
    int dir = 1;  // not read
    float Arc = 0;

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
