// A gentle pulse of a canvas element's size, once its entrance (if any) has finished.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::UI {

class UIAnimation;

class UIAnimationLoop : public engine::Component {
public:
    float timer = 0;
    engine::Vector3 InitScale;
    UIAnimation* StartAnim = nullptr;  // the entrance on the same object, if any
    float Speed = 1;
    float m_Radius = 0.1f;  // the pulse's share of the size

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::UI
