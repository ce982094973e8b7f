// Coin spin.
#include "gameplay/Coin3D.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Varnel::Dorvalo::Gameplay {

void Coin3D::Update() { Coin->Rotate({0, 0, DegreesPerSecond * engine::Time::deltaTime}); }

}  // namespace Varnel::Dorvalo::Gameplay
