// Display names of match states, footballer states and AI jobs, for debug labels, logs and traces.
#pragma once
#include <string_view>

#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

std::string_view GameStateName(GameStates state);
std::string_view PlayerStateName(PlayerStates state);
std::string_view JobName(Jobs job);

}  // namespace Varnel::Dorvalo::Gameplay
