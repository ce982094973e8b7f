// The AI brain's job choice as a pure function of the match situation, so that the table can
// be read (and tested) in one place.
#pragma once
#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

// Who holds the ball, as the job choice sees it.
enum class BallHolder { Nobody, Self, Outfield, Keeper };

struct JobSituation {
    BallHolder Holder = BallHolder::Nobody;
    PlayerRoles Role = PlayerRoles::Center;
    bool TeamAttacks = false;
    bool ClosestToBall = false;         // entry [0] of the team's closest footballers to the landing point
    bool PassedAttackPosition = false;  // strictly beyond his attack spot along the attack direction
    bool KeeperInGoalArea = false;      // within the goal area radius of his own goal centre
};

// The job for a brain with no job while the match is in play. WaitForBall means "keep the
// fallback", which is what the table's keep rows ask for.
Jobs ChooseJob(const JobSituation& s);

}  // namespace Varnel::Dorvalo::Gameplay
