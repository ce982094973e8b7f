// The AI brain's job choice, row by row as the table reads.
#include "gameplay/JobChoice.h"

#include <gtest/gtest.h>

using namespace Varnel::Dorvalo::Gameplay;

namespace {

// Feeds a table of match situations to ChooseJob and compares each returned job with the one its
// row expects. The aliases below keep a row on one line, so the table reads as the rule set it
// stands for. The single test copies a row's six inputs into a fresh JobSituation, so rows share
// no state and their order matters only for the number shown on failure.
constexpr PlayerRoles GK = PlayerRoles::GoalKeeper;
constexpr PlayerRoles FW = PlayerRoles::Attacker;
constexpr PlayerRoles MF = PlayerRoles::Center;
constexpr PlayerRoles DF = PlayerRoles::Defender;
constexpr Jobs Keep = Jobs::WaitForBall;  // the fallback stays

// Rows are filled by position, so the fields must stay in the order of the table's columns. Four
// bools stand side by side: swapping two of them still compiles and quietly tests another
// situation.
struct Row {
    BallHolder holder;
    PlayerRoles role;
    bool attacks;
    bool closest;
    bool passed;
    bool inArea;
    Jobs expected;
};

// holder, role, team attacks, closest to the landing point, passed attack spot, keeper in area
const Row Table[] = {
    {BallHolder::Self, FW, true, true, true, false, Jobs::AttackTowardsGoal},
    {BallHolder::Self, DF, true, false, false, false, Jobs::Attack},
    {BallHolder::Self, GK, true, false, false, true, Jobs::BallInHand},
    {BallHolder::Self, GK, true, false, true, false, Jobs::Cross},
    {BallHolder::Outfield, GK, true, false, false, true, Jobs::GoalKeep},
    {BallHolder::Keeper, GK, true, false, false, true, Jobs::GoalKeep},
    {BallHolder::Outfield, MF, true, true, false, false, Jobs::HelpAttacker},
    {BallHolder::Keeper, FW, true, true, false, false, Jobs::PushForward},
    {BallHolder::Nobody, GK, true, true, false, false, Jobs::GoalKeep},
    {BallHolder::Nobody, DF, true, true, false, false, Jobs::ChaseBall},
    {BallHolder::Nobody, FW, true, false, false, false, Keep},
    {BallHolder::Outfield, FW, false, true, false, false, Jobs::ChaseBallOwner},
    {BallHolder::Outfield, DF, false, true, false, false, Jobs::ChaseBallOwner},
    {BallHolder::Outfield, MF, false, false, false, false, Jobs::DefendPosition},
    {BallHolder::Keeper, DF, false, true, false, false, Jobs::FallBack},
    {BallHolder::Keeper, FW, false, false, false, false, Jobs::FallBack},
    {BallHolder::Nobody, FW, false, true, false, false, Jobs::ChaseBall},
    {BallHolder::Nobody, MF, false, false, false, false, Jobs::FallBack},
    {BallHolder::Nobody, DF, false, true, false, false, Jobs::ChaseBall},
    {BallHolder::Nobody, DF, false, false, false, false, Keep},
    {BallHolder::Outfield, GK, false, true, false, true, Jobs::GoalKeepDefence},
    {BallHolder::Nobody, GK, false, false, false, false, Jobs::GoalKeepDefence},
};

}  // namespace

TEST(JobChoice, FollowsTheTableRowByRow) {
    // Counts from 0, so "row 0" is the attacker who holds the ball past the attack spot.
    int row = 0;
    for (const Row& r : Table) {
        JobSituation s;
        s.Holder = r.holder;
        s.Role = r.role;
        s.TeamAttacks = r.attacks;
        s.ClosestToBall = r.closest;
        s.PassedAttackPosition = r.passed;
        s.KeeperInGoalArea = r.inArea;
        // EXPECT lets the remaining rows run after a mismatch; the row number is needed because
        // all of them fail on this same line.
        EXPECT_EQ(ChooseJob(s), r.expected) << "row " << row;
        ++row;
    }
}
