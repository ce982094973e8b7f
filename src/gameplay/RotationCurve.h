// Decorative: turns an object about an axis by an authored curve of degrees over a 1 s loop.
#pragma once
#include "gameplay/KeyframeCurve.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

class RotationCurve : public engine::Component {
public:
    KeyframeCurve m_Curve;
    engine::Vector3 Axis{0, 1, 0};
    float timer = 0;
    float Speed = 1;

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
