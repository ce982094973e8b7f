// One formation: the (depth, lateral) spot and the role of each of the eleven slots.
#pragma once
#include <array>

#include "gameplay/GameplayTypes.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

inline constexpr int FormationSlotCount = 11;
inline constexpr int FormationCount = 4;

// Positions hold (depth, lateral, 0): depth -1 is the own goal line, +1 the opponents'.
struct Formation {
    std::array<engine::Vector3, FormationSlotCount> Positions{};
    std::array<PlayerRoles, FormationSlotCount> Roles{};
};

}  // namespace Varnel::Dorvalo::Gameplay
