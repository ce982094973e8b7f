// An older-kit button that circles its resting place once it has slid in.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::UI {

class ButtonOld;

class ButtonSpin : public engine::Component {
public:
    engine::Vector3 initPos;  // not used
    float arc = 0;            // radians
    float Speed = 5;
    engine::Vector2 Radius{0.1f, 0.1f};
    ButtonOld* myButton = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::UI
