// Entrance animations.
#include "menus/older/UIAnimation.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace Varnel::Dorvalo::UI {

// Carries an element from a start pose to its resting pose along a curve. Start records the
// resting scale or position, poses the element so it does not show at rest during Delay, and
// schedules StartAnimation. While Play is set, Update advances Timer and passes the curve's value
// to Pose, where 0 is the start pose and 1 is rest.
void UIAnimation::Start() {
    Timer = 0;
    if (!AutoPlay) return;
    // The resting values must be read before PoseAtStart overwrites them.
    if (AnimType == AnimationTypes::Grow) InitScale = transform()->localScale;
    if (AnimType == AnimationTypes::SlideIn) InitPosition = transform()->localPosition;
    PoseAtStart();
    Invoke("StartAnimation", Delay, [this] { StartAnimation(); });
}

void UIAnimation::StartAnimation() {
    Play = true;
    Timer = 0;
    PoseAtStart();
}

void UIAnimation::PoseAtStart() {
    switch (AnimType) {
        case AnimationTypes::Spin: transform()->localRotation = engine::Quaternion::Euler({0, SpinDegrees, 0}); break;
        case AnimationTypes::Grow: transform()->localScale = engine::Vector3::zero(); break;
        case AnimationTypes::SlideIn: transform()->localPosition = InitPosition + engine::Vector3(SlideDistance, 0, 0); break;
        default: break;
    }
}

void UIAnimation::Update() {
    if (!Play) return;
    Timer += Step;
    if (Timer >= 1) {
        // Exactly 1 matters: UIAnimationLoop compares Timer with 1 to know the entrance is over.
        Timer = 1;
        Play = false;
    }
    Pose(AnimCurve.Evaluate(Timer));
}

void UIAnimation::Pose(float c) {
    switch (AnimType) {
        case AnimationTypes::SlideIn:
            // At c = 0.5 the element is 200 units right of rest; the default curve's 1.08 puts it
            // 32 units left, the overshoot.
            transform()->localPosition = InitPosition + engine::Vector3(SlideDistance - SlideDistance * c, 0, 0);
            break;
        case AnimationTypes::Grow: transform()->localScale = InitScale * c; break;
        case AnimationTypes::Spin:
            transform()->localRotation = engine::Quaternion::Euler({0, SpinDegrees - SpinDegrees * c, 0});
            break;
        default: break;  // SlideOut and Shrink have no motion
    }
}

}  // namespace Varnel::Dorvalo::UI
