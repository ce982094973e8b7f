// Remembers the last frame time that was not frozen.
#include "gameplay/TimeControl.h"

#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {

void TimeControl::Update() {
    if (engine::Time::deltaTime != 0) Delta = engine::Time::deltaTime;
}

}  // namespace Varnel::Dorvalo::Gameplay
