// Display names of footballer states and AI jobs, for the debug labels and transition logs.
#pragma once
#include <string_view>

#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

std::string_view PlayerStateName(PlayerStates state);
std::string_view JobName(Jobs job);

}  // namespace Varnel::Dorvalo::Gameplay
