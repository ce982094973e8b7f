// Counts of a match's events, incremented by the game code where each event happens, in total
// and for each side (0 the human's team, 1 the opponent); the scorers with their minutes; and
// possession in open play, in total and in eighteen five-minute spells of the ninety. The
// headless simulation, the statistics panel and the tests read them.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

enum class MatchEvent { KickOff, Goal, ThrowIn, GoalKick, Corner, HalfTime, Shot, Pass, Cross, TackleWon, Save, Count };

class Player;
class TeamControl;

class MatchStats {
public:
    static constexpr int NoSide = -1;
    static constexpr int Spells = 18;  // five football minutes each

    struct GoalRecord {
        int side;
        int minute;  // of the ninety, 1 to 90 (the minute being played, as broadcasters count)
        std::string scorer, scorerFarsi;
    };

    static void Record(MatchEvent event, int side = NoSide);
    // A restart may be staged twice in one frame (the kick-off after a goal); it counts once.
    // True when this call counted it.
    static bool RecordStaging(MatchEvent event, int side = NoSide);
    static int Get(MatchEvent event) { return counts_[size_t(event)]; }
    static int Get(MatchEvent event, int side) { return sideCounts_[size_t(side)][size_t(event)]; }
    // A kick as it leaves the foot: a shot, a pass, or a cross (every other kind).
    static void RecordKick(ShotTypes type, int side = NoSide);
    // A footballer meets the loose ball (touches or takes it): a goalkeeper who meets a shot last
    // touched by the other side has saved it, wherever it goes next.
    static void RecordTouch(const Player& toucher);
    // A goal for `side`, by `scorer` (none known: no name), at `elapsedShare` (0..1) of the match.
    static void RecordGoal(int side, const Player* scorer, float elapsedShare);
    // Shots that would have gone in: the side's goals and the other keeper's saves.
    static int ShotsOnTarget(int side);
    static std::span<const GoalRecord> Goals() { return {goals_.data(), goalCount_}; }

    // One frame of the match: `owner` is the side on the ball in open play, NoSide otherwise.
    static void SamplePossession(float seconds, bool openPlay, int owner, float elapsedShare);
    // Shares of open play with the ball, rounded to thousandths (0, 0 before any open play).
    static std::array<double, 2> Possession();
    // The human team's share of the ball in one spell, or -1 when the spell had no open play.
    static double SpellPossession(int spell);
    static int SpellShots(int spell, int side) { return spells_[size_t(spell)].shots[size_t(side)]; }

    // 0 for team 1, 1 for team 2, NoSide for none or another team.
    static int SideOf(const TeamControl* team);
    static void Reset();

    // "kickoffs", "goals", ... as the simulation's report names them.
    static std::string_view Name(MatchEvent event);

private:
    struct Spell {  // value-initialised: all zero
        float openPlay;
        std::array<float, 2> owned;
        std::array<int, 2> shots;
    };
    static inline std::array<int, size_t(MatchEvent::Count)> counts_{};
    static inline std::array<std::array<int, size_t(MatchEvent::Count)>, 2> sideCounts_{};
    static inline std::array<int, size_t(MatchEvent::Count)> stagedFrame_{};
    // Records kept from match to match with room for long names, so that a goal allocates nothing.
    static inline std::vector<GoalRecord> goals_;
    static inline size_t goalCount_ = 0;
    static inline std::array<Spell, Spells> spells_{};
    static inline double openPlay_ = 0;
    static inline std::array<double, 2> owned_{};
    static inline int spell_ = 0;
};

}  // namespace Varnel::Dorvalo::Gameplay
