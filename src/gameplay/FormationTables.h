// The four fixed formations and the home depths of each role.
#pragma once
#include <array>

#include "gameplay/Formation.h"
#include "platform/math/Vector2.h"

namespace Varnel::Dorvalo::Gameplay::FormationTables {

// Constant data and two lookups that say where a player of a given role belongs on the pitch.
// Formations gives each slot its role and line-up spot, while DefendPair and AttackPair turn a
// role and a lateral value into a home spot for each phase. Results are shares of the half-pitch,
// which Court::GetPos scales to a point. Nothing here knows which way a team attacks, so the
// caller has to deal with direction.
struct Slot {
    PlayerRoles Role;
    float Depth;
    float Lateral;
};

using Table = std::array<Slot, FormationSlotCount>;

// Short names keep the table rows readable; midfielders carry the Center role.
inline constexpr PlayerRoles GK = PlayerRoles::GoalKeeper;
inline constexpr PlayerRoles DF = PlayerRoles::Defender;
inline constexpr PlayerRoles MF = PlayerRoles::Center;
inline constexpr PlayerRoles FW = PlayerRoles::Attacker;

// 0: 4-3-3, 1: 3-4-3, 2: 4-4-2, 3: 4-2-4. Slot 0 is always the keeper.
inline constexpr std::array<Table, FormationCount> Formations{{
    {{{GK, -0.8f, 0.0f}, {DF, -0.4f, -0.8f}, {DF, -0.5f, -0.25f}, {DF, -0.5f, 0.25f}, {DF, -0.4f, 0.8f},
      {MF, 0.1f, -0.55f}, {MF, 0.15f, 0.0f}, {MF, 0.1f, 0.55f}, {FW, 0.6f, -0.55f}, {FW, 0.7f, 0.0f},
      {FW, 0.6f, 0.55f}}},
    {{{GK, -0.8f, 0.0f}, {DF, -0.4f, -0.55f}, {DF, -0.5f, 0.0f}, {DF, -0.4f, 0.55f}, {MF, 0.1f, -0.8f},
      {MF, 0.15f, -0.25f}, {MF, 0.15f, 0.25f}, {MF, 0.1f, 0.8f}, {FW, 0.6f, -0.55f}, {FW, 0.7f, 0.0f},
      {FW, 0.6f, 0.55f}}},
    {{{GK, -0.8f, 0.0f}, {DF, -0.4f, -0.8f}, {DF, -0.5f, -0.25f}, {DF, -0.5f, 0.25f}, {DF, -0.4f, 0.8f},
      {MF, 0.1f, -0.8f}, {MF, 0.15f, -0.25f}, {MF, 0.15f, 0.25f}, {MF, 0.1f, 0.8f}, {FW, 0.6f, -0.3f},
      {FW, 0.6f, 0.3f}}},
    {{{GK, -0.8f, 0.0f}, {DF, -0.4f, -0.8f}, {DF, -0.5f, -0.25f}, {DF, -0.5f, 0.25f}, {DF, -0.4f, 0.8f},
      {MF, 0.1f, -0.4f}, {MF, 0.1f, 0.4f}, {FW, 0.6f, -0.8f}, {FW, 0.7f, -0.25f}, {FW, 0.7f, 0.25f},
      {FW, 0.6f, 0.8f}}},
}};

// Home spot of a role as a (depth, lateral) pair; a defender tucks in while defending.
constexpr engine::Vector2 DefendPair(PlayerRoles role, float lat) {
    switch (role) {
        case PlayerRoles::GoalKeeper: return {-0.94f, lat};
        case PlayerRoles::Attacker: return {-0.2f, lat};
        // A full-back at lateral 0.8 comes in to 0.48, which narrows the back line.
        case PlayerRoles::Defender: return {-0.8f, lat * 0.6f};
        case PlayerRoles::Center: return {-0.5f, lat};
    }
    // Reached only by a role outside the four cases.
    return {0.0f, lat};
}

// Depths for the team going forward: attackers and midfielders stand 1.0 further up than in
// DefendPair, defenders 0.9, the keeper just 0.04. The lateral value passes through unchanged.
constexpr engine::Vector2 AttackPair(PlayerRoles role, float lat) {
    switch (role) {
        case PlayerRoles::GoalKeeper: return {-0.9f, lat};
        case PlayerRoles::Attacker: return {0.8f, lat};
        case PlayerRoles::Defender: return {0.1f, lat};
        case PlayerRoles::Center: return {0.5f, lat};
    }
    return {0.0f, lat};
}

}  // namespace Varnel::Dorvalo::Gameplay::FormationTables
