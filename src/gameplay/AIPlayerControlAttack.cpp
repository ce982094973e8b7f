// The AI brain's attacking jobs: support runs, carrying the ball, side-steps, the pass search
// and issuing passes, crosses and shots.
#include "gameplay/AIJobGeometry.h"
#include "gameplay/AIPlayerControl.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo::Gameplay {

using namespace AIJob;

namespace {

constexpr float OwnHalfSupportRadius = 4.0f;
constexpr float SupportRadius = 2.0f;
constexpr float SupportFollowFactor = 0.3f;
constexpr float ArrivalRadius = 1.0f;
constexpr float ShootingRange = 20.0f;
constexpr float ShootJobDelay = 3.0f;
constexpr float AttackSprintAfter = 2.0f;
constexpr float AttackPassSearchAfter = 5.0f;
constexpr float AttackSideStepReenable = 2.0f;
constexpr float TowardsGoalSideStepReenable = 1.0f;
constexpr float TowardsGoalRethinkAfter = 2.0f;
constexpr float TowardsGoalJobDelay = 3.0f;
constexpr float PassSearchJobDelay = 1.0f;
constexpr float TowardsGoalFromAttackDelay = 2.0f;
constexpr float KickJobLength = 1.0f;
constexpr float KickJobEndDelay = 1.0f;
constexpr float SideStepMinDegrees = 30.0f;
constexpr float SideStepMaxDegrees = 50.0f;
constexpr float SideStepMinLength = 8.0f;
constexpr float SideStepMaxLength = 15.0f;
// The shot aims at a random point of the goal mouth, up to 4 either side and 3 up.
constexpr float ShotMaxHeight = 3.0f;
constexpr float ShotWidth = 8.0f;

bool HasBall(const Player& p) { return BallOwner() == &p; }

Vector3 HorizontalDirection(Vector3 from, Vector3 to) { return Vector3(to.x - from.x, 0, to.z - from.z).normalized(); }

}  // namespace

void AIPlayerControl::HelpAttackerStep() {
    const Vector3 ball = BallPosition();
    const Vector3 attackDirection = Owner->PlayerTeam->AttackDirection;
    Vector3 target = Owner->AttackPosition;
    float radius = OwnHalfSupportRadius;
    if (engine::Mathf::Sign(ball.x) != attackDirection.x) {
        // Ball in his own half: hold the attack spot loosely.
    } else if (const Player* carrier = BallOwner()) {
        // Follow the carrier along the pitch, keeping his own lateral spot.
        target.x = Position(*carrier).x +
                   SupportFollowFactor * (Owner->DefendPosition.x - carrier->DefendPosition.x) * attackDirection.x;
        radius = SupportRadius;
    } else {
        StartJob(Jobs::None, 0);
        return;
    }
    Owner->LookTarget = ball;
    if (DistanceTo(*Owner, target) > radius)
        MoveTo(*Owner, target);
    else
        Owner->RotateTowardPosition(Owner->LookTarget);
}

void AIPlayerControl::PushForwardStep() {
    if (DistanceTo(*Owner, Owner->AttackPosition) > ArrivalRadius)
        MoveTo(*Owner, Owner->AttackPosition);
    else
        Owner->RotateTowardPosition(BallPosition());
}

void AIPlayerControl::AttackStep() {
    if (!HasBall(*Owner)) {
        StartJob(Jobs::None, 0);
        return;
    }
    Owner->MoveTowardTarget();
    const Vector3 goal = OpponentGoal(*Owner);
    if (DistanceTo(*Owner, goal) <= ShootingRange) {
        StartJob(Jobs::Shoot, ShootJobDelay);
        return;
    }
    if (PassedAttackPosition(*Owner, true)) {
        PassSearch();
        return;
    }
    if (CanChangeDirection && Owner->IsOpponentInPath()) SideStep(AttackSideStepReenable);
    if (DistanceTo(*Owner, Owner->MoveTarget) <= ArrivalRadius) {
        if (Vector3::Distance(Owner->MoveTarget, Owner->AttackPosition) > ArrivalRadius) {
            Owner->MoveTarget = Owner->AttackPosition;  // back on course after a side-step
        } else if (engine::Random::Range(0, 2) == 0) {
            PassSearch();
            return;
        } else {
            Owner->MoveTarget = goal;
            StartJob(Jobs::AttackTowardsGoal, TowardsGoalFromAttackDelay);
            return;
        }
    }
    if (JobWaitedFor(AttackSprintAfter)) Owner->SetCommand(PlayerCommandes::Sprint);
    if (JobWaitedFor(AttackPassSearchAfter)) PassSearch();
}

void AIPlayerControl::AttackTowardsGoalStep() {
    if (!HasBall(*Owner)) {
        StartJob(Jobs::None, 0);
        return;
    }
    Owner->MoveTowardTarget();
    Owner->SetCommand(PlayerCommandes::Sprint);
    const Vector3 goal = OpponentGoal(*Owner);
    if (DistanceTo(*Owner, goal) <= ShootingRange) {
        StartJob(Jobs::Shoot, ShootJobDelay);
        return;
    }
    if (CanChangeDirection && Owner->IsOpponentInPath()) SideStep(TowardsGoalSideStepReenable);
    if (!JobWaitedFor(TowardsGoalRethinkAfter) && DistanceTo(*Owner, Owner->MoveTarget) > ArrivalRadius) return;
    Owner->TargetPlayer = Owner->FindPlayerToPass();
    if (!Owner->TargetPlayer) Owner->MoveTarget = goal;
    StartJob(Owner->TargetPlayer ? Jobs::Pass : Jobs::AttackTowardsGoal, TowardsGoalJobDelay);
}

void AIPlayerControl::PassSearch() {
    Owner->TargetPlayer = Owner->FindPlayerToPass();
    if (!Owner->TargetPlayer) Owner->MoveTarget = OpponentGoal(*Owner);
    StartJob(Owner->TargetPlayer ? Jobs::Pass : Jobs::AttackTowardsGoal, PassSearchJobDelay);
}

void AIPlayerControl::SideStep(float reenableDelay) {
    const Vector3 position = Position(*Owner);
    const Vector3 course = HorizontalDirection(position, Owner->MoveTarget);
    const float angle = engine::Random::Range(SideStepMinDegrees, SideStepMaxDegrees);
    const int side = engine::Random::Range(0, 2);
    const float length = engine::Random::Range(SideStepMinLength, SideStepMaxLength);
    const float turn = side == 0 ? -angle : angle;
    Owner->MoveTarget = position + engine::Quaternion::AngleAxis(turn, Vector3::up()) * course * length;
    CanChangeDirection = false;
    Invoke("EnableChangeDirection", reenableDelay, [this] { EnableChangeDirection(); });
}

void AIPlayerControl::KickJobStep() {
    // Written every frame until the state machine can act on it.
    switch (Job) {
        case Jobs::Pass:
            Owner->SetCommand(PlayerCommandes::Pass);
            Owner->ShotType = ShotTypes::Pass;
            break;
        case Jobs::Cross:
            Owner->SetCommand(PlayerCommandes::Cross);
            Owner->ShotType = ShotTypes::Cross;
            break;
        default: {
            const Vector3 goal = OpponentGoal(*Owner);
            const float height = engine::Random::Range(0.0f, ShotMaxHeight);
            const float width = engine::Random::Range(0.0f, ShotWidth);
            const Vector3 aim(goal.x, goal.y + height, goal.z + width - ShotWidth * 0.5f);
            Owner->ShotDirection = aim - BallPosition();
            Owner->SetCommand(PlayerCommandes::Shoot);
            Owner->ShotType = ShotTypes::Shot;
            break;
        }
    }
    if (JobWaitedFor(KickJobLength)) StartJob(Jobs::None, KickJobEndDelay);
}

}  // namespace Varnel::Dorvalo::Gameplay
