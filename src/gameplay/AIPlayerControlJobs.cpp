// The AI brain's frame, its job choice and the waiting, set-piece, celebration and run-in jobs.
#include "gameplay/AIJobGeometry.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Court.h"
#include "gameplay/JobChoice.h"
#include "gameplay/MatchTrace.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace Varnel::Dorvalo::Gameplay {

using namespace AIJob;

namespace {

constexpr float JobChoiceDelay = 2.0f;
constexpr float WaitEndDelay = 1.0f;
constexpr float FreeKickJobDelay = 1.0f;
constexpr float ArrivalRadius = 1.0f;
constexpr float HeroCircleRadius = 4.0f;
constexpr float HeroSpotDegreesPerId = 25.0f;

BallHolder HolderFor(const Player& me) {
    const Player* owner = BallOwner();
    if (!owner) return BallHolder::Nobody;
    if (owner == &me) return BallHolder::Self;
    return IsKeeper(owner) ? BallHolder::Keeper : BallHolder::Outfield;
}

JobSituation SituationOf(const Player& me) {
    const TeamControl& team = *me.PlayerTeam;
    JobSituation s;
    s.Holder = HolderFor(me);
    s.Role = me.PlayerRole;
    s.TeamAttacks = team.Attack;
    s.ClosestToBall = team.ClosestPlayersToBall[0] == &me;
    s.PassedAttackPosition = PassedAttackPosition(me, false);
    s.KeeperInGoalArea = DistanceTo(me, team.GoalCenter) <= Court::MainCourt->GoalAreaRadius;
    return s;
}

}  // namespace

void AIPlayerControl::Start() { CanChangeDirection = true; }

void AIPlayerControl::Update() {
    if (!Owner) return;
    EndOutdatedPlaceJob();
    ChangeJobControl();
    RunJob();
}

void AIPlayerControl::StartJob(Jobs j, float d) {
    if (Owner) MatchTrace::FootballerJob(*Owner, Job, j);
    Job = j;
    JobStartTime = engine::Time::time;
    JobDelay = d;
}

bool AIPlayerControl::JobEndTime() const { return engine::Time::time > JobStartTime + JobDelay; }

bool AIPlayerControl::JobWaitedFor(float t) const { return engine::Time::time - JobStartTime >= t; }

void AIPlayerControl::EnableChangeDirection() { CanChangeDirection = true; }

void AIPlayerControl::ChangeJobControl() {
    if (Job != Jobs::None) return;
    StartJob(Jobs::WaitForBall, JobChoiceDelay);
    if (!InPlay()) return;
    const Jobs chosen = ChooseJob(SituationOf(*Owner));
    if (chosen == Jobs::WaitForBall) return;
    if (chosen == Jobs::AttackTowardsGoal) Owner->MoveTarget = OpponentGoal(*Owner);
    if (chosen == Jobs::Attack) Owner->MoveTarget = Owner->AttackPosition;
    StartJob(chosen, JobChoiceDelay);
}

// Jobs that hold a place have no end of their own, so they end here once the situation that
// gave them is gone. PushForward and FallBack serve a keeper who holds the ball (FallBack also a
// loose ball that someone nearer chases): they end as soon as the job choice would give another
// job, or after a keeper's kick nobody would ever chase the ball. HelpAttacker and DefendPosition
// end when the choice would send him after a loose ball, so that a loose ball always has a chaser.
void AIPlayerControl::EndOutdatedPlaceJob() {
    const bool keeperJob = Job == Jobs::PushForward || Job == Jobs::FallBack;
    const bool supportJob = Job == Jobs::HelpAttacker || Job == Jobs::DefendPosition;
    if ((!keeperJob && !supportJob) || !InPlay()) return;
    const Jobs now = ChooseJob(SituationOf(*Owner));
    if (now != Job && (keeperJob || now == Jobs::ChaseBall)) StartJob(Jobs::None, 0);
}

void AIPlayerControl::RunJob() {
    switch (Job) {
        case Jobs::WaitForPass:
        case Jobs::WaitForBall: WaitStep(); break;
        case Jobs::HelpAttacker: HelpAttackerStep(); break;
        case Jobs::PushForward: PushForwardStep(); break;
        case Jobs::Attack: AttackStep(); break;
        case Jobs::AttackTowardsGoal: AttackTowardsGoalStep(); break;
        case Jobs::Pass:
        case Jobs::Cross:
        case Jobs::Shoot: KickJobStep(); break;
        case Jobs::GoalKeep: GoalKeepStep(); break;
        case Jobs::GoalKeepDefence: GoalKeepDefenceStep(); break;
        case Jobs::BallInHand: BallInHandStep(); break;
        case Jobs::WaitToFreeKick: WaitToFreeKickStep(); break;
        case Jobs::FallBack: FallBackStep(); break;
        case Jobs::DefendPosition: DefendPositionStep(); break;
        case Jobs::ChaseBall: ChaseBallStep(); break;
        case Jobs::ChaseBallOwner: ChaseBallOwnerStep(); break;
        case Jobs::ChaseHero: ChaseHeroStep(); break;
        case Jobs::RunToInitPosition: RunToInitPositionStep(); break;
        default: break;  // None, Idle and the jobs no code starts have no step
    }
}

void AIPlayerControl::WaitStep() {
    Owner->RotateTowardPosition(BallPosition());
    // Outside open play the wait never ends on its own: restarts keep everyone in place.
    if (JobEndTime() && InPlay()) StartJob(Jobs::None, WaitEndDelay);
}

void AIPlayerControl::WaitToFreeKickStep() {
    if (!JobEndTime()) return;
    GameControl& match = *GameControl::GeneralGameControl;
    Owner->TargetPlayer = Owner->ClosestPlayer();
    const bool passes = match.GameState == GameStates::ReadyToStart || match.GameState == GameStates::OutThrow;
    StartJob(passes ? Jobs::Pass : Jobs::Cross, FreeKickJobDelay);
    match.StartState(GameStates::Play);
}

void AIPlayerControl::ChaseHeroStep() {
    const Player* hero = Owner->PlayerTeam->LastBallPlayer;
    if (!hero) return;
    // Each team-mate takes his own spot on a circle around the hero.
    const Vector3 spot = Position(*hero) + engine::Quaternion::AngleAxis(float(Owner->PlayerID) * HeroSpotDegreesPerId,
                                                                         Vector3::up()) *
                                               Vector3(0, 0, HeroCircleRadius);
    if (DistanceTo(*Owner, spot) > ArrivalRadius) {
        MoveTo(*Owner, spot);
        return;
    }
    Owner->StartState(PlayerStates::Celebrate);
    Owner->RotateTowardPosition(spot);
}

void AIPlayerControl::RunToInitPositionStep() {
    if (DistanceTo(*Owner, Owner->MoveTarget) > ArrivalRadius)
        Owner->MoveTowardTarget();
    else
        Owner->RotateTowardPosition(Vector3::zero());
}

}  // namespace Varnel::Dorvalo::Gameplay
