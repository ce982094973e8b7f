// An entrance animation of a canvas element: slide in from 400 units to the right, grow from
// nothing, or spin in from a quarter turn, shaped by an authored curve. It advances a fixed
// step each frame, so it always takes 25 frames, whatever the frame time.
#pragma once
#include "gameplay/KeyframeCurve.h"
#include "menus/older/MenuKitTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::UI {

class UIAnimation : public engine::Component {
public:
    float Timer = 0;
    engine::Vector3 InitPosition;
    engine::Vector3 InitScale;
    float Speed = 1;  // not used
    float Delay = 0;  // seconds before the entrance starts
    // An overshooting ease-out by default; scenes may author their own.
    Gameplay::KeyframeCurve AnimCurve{{{0, 0}, {0.6f, 1.08f}, {0.8f, 0.97f}, {1, 1}}};
    AnimationTypes AnimType = AnimationTypes::SlideIn;
    bool Play = false;
    bool AutoPlay = true;

    static constexpr float Step = 0.04f;     // of the animation, per frame
    static constexpr float SlideDistance = 400;  // canvas units
    static constexpr float SpinDegrees = 90;

    void StartAnimation();  // restarts the entrance

    void Start() override;
    void Update() override;

private:
    void PoseAtStart();
    void Pose(float c);
};

}  // namespace Varnel::Dorvalo::UI
