// Samples the on-screen joystick (touch platform, no controller connected) or the bound keys and
// pad buttons into one device-independent form: a unit move direction in world axes and five
// button flags. The bound pause control pauses the match from here.
#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

class InputControl : public engine::Component {
public:
    // 0 pass or switch footballer, 1 shoot or tackle, 2 sprint, 3 cross, 4 power shot.
    static constexpr int ButtonCount = 5;

    std::array<bool, ButtonCount> ButtonPressed{};  // went down this frame
    std::array<bool, ButtonCount> ButtonDown{};     // held this frame
    engine::Vector3 MoveDirection;                  // world axes, y = 0, length 1 or 0

    static inline InputControl* m_Current = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SampleTouch();
    void SampleKeyboard();
    void PauseMatch();
};

}  // namespace Varnel::Dorvalo::Gameplay
