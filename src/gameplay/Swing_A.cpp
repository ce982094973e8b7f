// Linear strokes between the two ends of the swing, reversing at each end.
#include "gameplay/Swing_A.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo::Gameplay {

// Swings the object by half of Radius to either side of InitPosition; Start takes that centre from
// the scene, so it must run before Update.
void Swing_A::Start() {
    InitPosition = transform()->position();
    Direction = 1;
}

void Swing_A::Update() {
    Lerp += Speed * engine::Time::deltaTime;
    const engine::Vector3 half = Axis * (Radius / 2);
    const engine::Vector3 low = InitPosition - half;
    const engine::Vector3 high = InitPosition + half;
    const float t = engine::Mathf::Clamp01(Lerp);
    transform()->SetPosition(Direction == 1 ? engine::Vector3::Lerp(low, high, t) : engine::Vector3::Lerp(high, low, t));
    // The clamped t shows an overshooting stroke at its end, where the reversed one begins, so
    // nothing jumps.
    if (Lerp >= 1) {
        Lerp = 0;
        Direction = -Direction;
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
