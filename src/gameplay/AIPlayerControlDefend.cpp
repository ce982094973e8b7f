// The AI brain's jobs for winning the ball back and for the goalkeeper: chasing, closing down,
// holding the shape, guarding the goal, the dive and the release of a caught ball.
#include "gameplay/AIJobGeometry.h"
#include "gameplay/AIPlayerControl.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo::Gameplay {

using namespace AIJob;

namespace {

constexpr float ChaseRecalculateDelay = 0.1f;
constexpr float ChaseArrival = 0.3f;
constexpr float CloseDownDistance = 2.5f;
constexpr float TackleMaxBallHeight = 2.0f;
constexpr float DefenceJobDelay = 2.0f;
constexpr float FallBackArrival = 2.0f;
constexpr float DefendAlertRange = 20.0f;
constexpr float DefendTackleRange = 3.0f;
constexpr float TackleReactionTime = 0.35f;  // a defender's reaction to the human's carrier
constexpr float GoalSideMargin = 2.0f;
constexpr float ArrivalRadius = 1.0f;
constexpr float KeeperRushRange = 20.0f;
constexpr float KeeperBallArrival = 0.5f;
constexpr float KeeperDefenceRange = 18.0f;
constexpr float KeeperShiftFactor = 0.5f;
constexpr float KeeperMaxShift = 5.0f;
constexpr float KeeperPressDistance = 4.0f;
constexpr float ShotSpeed = 20.0f;  // a loose ball faster than this toward goal is a shot to dive at
constexpr float DiveHalfWidth = 6.0f;
constexpr float KeeperHoldTime = 1.0f;
constexpr float KeeperReleaseDelay = 0.6f;

bool InState(const Player& p, PlayerStates a, PlayerStates b) { return p.PlayerState == a || p.PlayerState == b; }

bool AmongClosest(const Player& p) {
    const auto& closest = p.PlayerTeam->ClosestPlayersToBall;
    return closest[0] == &p || closest[1] == &p;
}

Vector3 Ground(Vector3 v) { return Vector3(v.x, 0, v.z); }

// Toward the side of his facing on which the ball will cross the goal line.
void Dive(Player& keeper, Vector3 target) {
    const Vector3 facing = keeper.transform()->forward();
    const Vector3 position = Position(keeper);
    const float side = facing.z * (target.x - position.x) - facing.x * (target.z - position.z);
    keeper.StartState(side < 0 ? PlayerStates::GKDiveLeft : PlayerStates::GKDiveRight);
}

}  // namespace

void AIPlayerControl::ChaseBallStep() {
    const Ball& ball = *Ball::MainBall;
    if (Owner->MoveCalculateDelay <= 0) {
        if (Owner->BallMovesTowardsMe()) {
            Owner->MoveTarget = Owner->ClosestPointToBallPath();  // cut across its path
        } else {
            // One unit short of the landing point, on his side of it.
            Owner->MoveTarget = ball.LandPosition + (Position(*Owner) - ball.LandPosition).normalized();
        }
        Owner->MoveCalculateDelay = ChaseRecalculateDelay;
    }
    if (Owner->HDistanceToPosition(Owner->MoveTarget) > ChaseArrival)
        Owner->MoveTowardTarget();
    else
        Owner->RotateTowardPosition(ball.LandPosition);
}

void AIPlayerControl::ChaseBallOwnerStep() {
    const Player* owner = BallOwner();
    if (!owner) {
        StartJob(Jobs::None, DefenceJobDelay);
        return;
    }
    Owner->MoveTarget = Position(*owner);
    if (Owner->HDistanceToPosition(Owner->MoveTarget) > CloseDownDistance) {
        Owner->MoveTowardTarget();
    } else {
        if (Owner->PlayerState == PlayerStates::Idle) Owner->RotateTowardPosition(Ball::MainBall->LandPosition);
        // The human's team-mates leave the tackling to the human.
        if (BallPosition().y <= TackleMaxBallHeight && TeamIsAI(*Owner)) AskForTackle();
    }
    if (IsKeeper(owner)) StartJob(Jobs::FallBack, DefenceJobDelay);
}

void AIPlayerControl::AskForTackle() {
    const int frame = engine::Time::frameCount;
    if (lastTackleAskFrame_ != frame - 1) tackleAskSince_ = engine::Time::time;
    lastTackleAskFrame_ = frame;
    const Player* owner = BallOwner();
    const bool human = owner && owner->ControlType == ControlTypes::Player;
    if (!human || engine::Time::time - tackleAskSince_ >= TackleReactionTime) Owner->SetCommand(PlayerCommandes::Tackle);
}

void AIPlayerControl::FallBackStep() {
    if (DistanceTo(*Owner, Owner->DefendPosition) > FallBackArrival)
        MoveTo(*Owner, Owner->DefendPosition);
    else
        Owner->RotateTowardPosition(BallPosition());
    // A keeper who carries the ball at his feet is pressed; one with it in his hands is not.
    const Player* owner = BallOwner();
    if (IsKeeper(owner) && owner->PlayerState != PlayerStates::BallInHand)
        StartJob(Jobs::ChaseBallOwner, DefenceJobDelay);
}

void AIPlayerControl::DefendPositionStep() {
    const Vector3 ball = BallPosition();
    if (DistanceTo(*Owner, ball) <= DefendAlertRange && AmongClosest(*Owner)) {
        if (DistanceTo(*Owner, ball) <= DefendTackleRange && TeamIsAI(*Owner)) {
            AskForTackle();
            return;
        }
        StartJob(Jobs::ChaseBallOwner, DefenceJobDelay);
        return;
    }
    const Vector3 direction = Owner->PlayerTeam->AttackDirection;
    Vector3 target = Owner->DefendPosition;
    // Stay goal-side of a ball that is nearer his goal than his spot.
    if (ball.x * direction.x < direction.x * target.x) target.x = ball.x - GoalSideMargin * direction.x;
    Owner->MoveTarget = target;
    if (DistanceTo(*Owner, target) > ArrivalRadius)
        Owner->MoveTowardTarget();
    else
        Owner->RotateTowardPosition(ball);
}

void AIPlayerControl::GoalKeepStep() {
    if (!InState(*Owner, PlayerStates::Run, PlayerStates::Idle)) return;
    const TeamControl& team = *Owner->PlayerTeam;
    const Vector3 ball = BallPosition();
    if (Vector3::Distance(ball, team.GoalCenter) <= KeeperRushRange && !BallOwner()) {
        Owner->MoveTarget = ball;
        if (DistanceTo(*Owner, ball) > KeeperBallArrival) Owner->MoveTowardTarget();
        return;
    }
    Owner->MoveTarget = team.KeeperCenterPos;
    if (DistanceTo(*Owner, team.KeeperCenterPos) > ArrivalRadius)
        Owner->MoveTowardTarget();
    else if (Owner->PlayerState == PlayerStates::Idle)
        Owner->RotateTowardPosition(ball);
}

void AIPlayerControl::GoalKeepDefenceStep() {
    const TeamControl& team = *Owner->PlayerTeam;
    const Ball& ball = *Ball::MainBall;
    const Vector3 ballPosition = BallPosition();
    if (Vector3::Distance(ballPosition, team.GoalCenter) > KeeperDefenceRange) {
        // One unit off the line, shifted toward the ball's side.
        const float shift = engine::Mathf::Clamp(ballPosition.z * KeeperShiftFactor, -KeeperMaxShift, KeeperMaxShift);
        MoveTo(*Owner, Vector3(team.GoalCenter.x + team.AttackDirection.x, 0, shift));
        Owner->RotateTowardPosition(ballPosition);
        return;
    }
    if (const Player* owner = BallOwner()) {
        Owner->MoveTarget = Position(*owner);
        if (Owner->HDistanceToPosition(Owner->MoveTarget) > KeeperPressDistance)
            Owner->MoveTowardTarget();
        else
            Owner->SetCommand(PlayerCommandes::Tackle);
        return;
    }
    const bool towardGoal = engine::Mathf::Sign(ball.HorVelocity.x) == -engine::Mathf::Sign(team.AttackDirection.x);
    if (ball.HorVelocity.magnitude() > ShotSpeed && towardGoal) {
        Vector3 crossing = Ground(Owner->BallOnGoalPlanePosition());
        crossing.z = engine::Mathf::Clamp(crossing.z, -DiveHalfWidth, DiveHalfWidth);
        Owner->MoveTarget = crossing;
        if (InState(*Owner, PlayerStates::Run, PlayerStates::Idle)) Dive(*Owner, crossing);
        return;
    }
    Owner->MoveTarget = Ground(ballPosition);
    if (Owner->HDistanceToPosition(Owner->MoveTarget) > ArrivalRadius) Owner->MoveTowardTarget();
}

void AIPlayerControl::BallInHandStep() {
    Owner->RotateTowardPosition(Vector3::zero());
    if (!JobWaitedFor(KeeperHoldTime)) return;
    Owner->TargetPlayer = Owner->ClosestPlayer();
    engine::Random::InitState(engine::Random::Seed() + 1);
    StartJob(engine::Random::Range(0, 2) == 0 ? Jobs::Cross : Jobs::Pass, KeeperReleaseDelay);
}

}  // namespace Varnel::Dorvalo::Gameplay
