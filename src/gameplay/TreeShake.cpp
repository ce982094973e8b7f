// Tree sway; each tree starts at its own random phase.
#include "gameplay/TreeShake.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo::Gameplay {

void TreeShake::Start() {
    InitRotation = transform()->rotation();
    arc = float(engine::Random::Range(0, 40));
}

void TreeShake::Update() {
    arc += ArcSpeed * engine::Time::deltaTime;
    transform()->SetRotation(InitRotation * engine::Quaternion::Euler(0, 0, std::sin(arc) * SwayDegrees));
}

}  // namespace Varnel::Dorvalo::Gameplay
