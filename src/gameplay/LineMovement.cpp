// Sine slide along an axis.
#include "gameplay/LineMovement.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {

void LineMovement::Start() {
    InitPosition = transform()->position();
    pos = StartPos;
}

void LineMovement::Update() {
    // Arc is the sine's phase in radians, so Speed is radians per second.
    Arc += Speed * engine::Time::deltaTime;
    pos = std::sin(Arc);
    // Measured from the start point, not the last position, so no drift builds up.
    transform()->SetPosition(InitPosition + axis * (pos * Raduis));
}

}  // namespace Varnel::Dorvalo::Gameplay
