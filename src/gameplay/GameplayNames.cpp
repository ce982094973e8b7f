// Names of match states, footballer states and AI jobs as they read in the code.
#include "gameplay/GameplayNames.h"

#include <array>

namespace Varnel::Dorvalo::Gameplay {
namespace {

// Turns an enum value into text by using its number as an index into one of three tables. Each
// table repeats its enum's order from 0, so position carries the meaning: Goal is 3 and its name
// is entry 3. The three public functions share one bounds-checked lookup.
constexpr std::array<std::string_view, 13> GameStateNames{
    "ShowField", "ReadyToStart", "Play", "Goal",     "Out",      "OutThrow",  "BehindOut",
    "GoalKick",  "Corner",       "CornerKick", "End", "FreeKick", "MatchHalf",
};

// Entry 28 has to stay GKDiveLeft, as in PlayerStates; swapping two entries still compiles and
// mislabels both.
constexpr std::array<std::string_view, 37> StateNames{
    "Idle",     "IdleAtEase", "IdleReady",  "PostTackle",    "Walk",       "Run",        "Sprint",
    "Tackle",   "Tackled",    "Slide",      "Turn",          "PreKick",    "Pass",       "Cross",
    "Shoot",    "PostKick",   "Header",     "Flip",          "JumpShot",   "Falling",    "Fall",
    "GetUp",    "Wave",       "GoalKeep",   "BallInHand",    "BallInHandOut", "Throw",   "GKTackle",
    "GKDiveLeft", "GKDiveRight", "Save",    "SaveLow",       "Celebrate",  "Sad",        "Dribble1",
    "Dribble2", "Warm1",
};

constexpr std::array<std::string_view, 30> JobNames{
    "None",           "Idle",         "WaitForPass",    "WaitForBall", "HelpAttacker",
    "DistanceFromAttacker", "MoveToPosition", "PushForward", "Attack",  "AttackTowardsGoal",
    "AttackToCross",  "Avoid",        "WaitToPass",     "Pass",        "Cross",
    "Shoot",          "GoalKeep",     "GoalKeepDefence", "Save",       "Rush",
    "BallInHand",     "WaitToFreeKick", "FreeKick",     "FallBack",    "DefendPosition",
    "ChaseBall",      "ChaseBallOwner", "Tackle",       "ChaseHero",   "RunToInitPosition",
};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    // The value is tested while still signed, since -1 turned into size_t would be a huge index.
    // With the 30 job names, 29 gives "RunToInitPosition" and 30 gives "?".
    return value >= 0 && value < int(N) ? names[size_t(value)] : std::string_view{"?"};
}

}  // namespace

std::string_view GameStateName(GameStates state) { return NameAt(GameStateNames, ToInt(state)); }
std::string_view PlayerStateName(PlayerStates state) { return NameAt(StateNames, ToInt(state)); }
std::string_view JobName(Jobs job) { return NameAt(JobNames, ToInt(job)); }

}  // namespace Varnel::Dorvalo::Gameplay
