// Orbit of the cup-winner camera.
#include "gameplay/CelebrateCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace Varnel::Dorvalo::Gameplay {

void CelebrateCamera::Update() {
    arc += ArcSpeed * engine::Time::deltaTime;
    engine::Quaternion turn = engine::Quaternion::Euler(0, std::sin(arc) * 30.0f, 0);
    engine::Vector3 position = turn * engine::Vector3(0, 3 * std::sin(2 * arc) + 20, 4 * std::sin(3 * arc) - 20);
    transform()->SetPosition(position);
    transform()->SetForward(-position);
}

}  // namespace Varnel::Dorvalo::Gameplay
