// Curve-driven local rotation.
#include "gameplay/RotationCurve.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace Varnel::Dorvalo::Gameplay {

// Advances timer by Speed per second, wraps it past 1 and replaces the local rotation with the
// curve's angle about Axis.
void RotationCurve::Update() {
    timer += Speed * engine::Time::deltaTime;
    if (timer > 1) timer -= 1;
    transform()->localRotation = engine::Quaternion::AngleAxis(m_Curve.Evaluate(timer), Axis);
}

}  // namespace Varnel::Dorvalo::Gameplay
