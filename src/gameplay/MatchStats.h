// Counts of a match's events, incremented by the game code where each event happens; the
// headless simulation and the tests read them.
#pragma once
#include <array>
#include <string_view>

#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

enum class MatchEvent { KickOff, Goal, ThrowIn, GoalKick, Corner, HalfTime, Shot, Pass, Cross, TackleWon, Save, Count };

class Player;

class MatchStats {
public:
    static void Record(MatchEvent event);
    // A restart may be staged twice in one frame (the kick-off after a goal); it counts once.
    static void RecordStaging(MatchEvent event);
    static int Get(MatchEvent event) { return counts_[size_t(event)]; }
    // A kick as it leaves the foot: a shot, a pass, or a cross (every other kind).
    static void RecordKick(ShotTypes type);
    // A footballer meets the loose ball (touches or takes it): a goalkeeper who meets a shot last
    // touched by the other side has saved it, wherever it goes next.
    static void RecordTouch(const Player& toucher);
    static void Reset();

    // "kickoffs", "goals", ... as the simulation's report names them.
    static std::string_view Name(MatchEvent event);

private:
    static inline std::array<int, size_t(MatchEvent::Count)> counts_{};
    static inline std::array<int, size_t(MatchEvent::Count)> stagedFrame_{};
};

}  // namespace Varnel::Dorvalo::Gameplay
