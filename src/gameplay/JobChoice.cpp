// The job choice table.
#include "gameplay/JobChoice.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

// Picks a footballer's next job from a snapshot of the match, with no state of its own. Possession
// comes first, then whether the team attacks, then role, holder and closeness to the ball. Keep is
// the waiting job given when nothing better applies.
constexpr Jobs Keep = Jobs::WaitForBall;

Jobs WithBall(const JobSituation& s) {
    // A keeper outside his area crosses at once instead of holding the ball.
    if (s.Role == PlayerRoles::GoalKeeper) return s.KeeperInGoalArea ? Jobs::BallInHand : Jobs::Cross;
    return s.PassedAttackPosition ? Jobs::AttackTowardsGoal : Jobs::Attack;
}

Jobs Attacking(const JobSituation& s) {
    if (s.Role == PlayerRoles::GoalKeeper) return Jobs::GoalKeep;
    switch (s.Holder) {
        case BallHolder::Outfield: return Jobs::HelpAttacker;
        case BallHolder::Keeper: return Jobs::PushForward;
        default: return s.ClosestToBall ? Jobs::ChaseBall : Keep;
    }
}

Jobs Defending(const JobSituation& s) {
    if (s.Role == PlayerRoles::GoalKeeper) return Jobs::GoalKeepDefence;
    switch (s.Holder) {
        // Only the closest footballer presses the holder; the others guard their positions.
        case BallHolder::Outfield: return s.ClosestToBall ? Jobs::ChaseBallOwner : Jobs::DefendPosition;
        case BallHolder::Keeper: return Jobs::FallBack;
        default:
            if (s.ClosestToBall) return Jobs::ChaseBall;
            // A loose ball: midfielders and forwards drop back, defenders hold where they are.
            return s.Role == PlayerRoles::Defender ? Keep : Jobs::FallBack;
    }
}

}  // namespace

Jobs ChooseJob(const JobSituation& s) {
    // Tested first, so TeamAttacks has no say for the footballer on the ball.
    if (s.Holder == BallHolder::Self) return WithBall(s);
    return s.TeamAttacks ? Attacking(s) : Defending(s);
}

}  // namespace Varnel::Dorvalo::Gameplay
