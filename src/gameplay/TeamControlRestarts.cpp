// Restart staging of one side: where its footballers stand for a kick-off, throw-in, goal kick
// or corner, the placing of the taker, and the walk-on during the stadium intro.
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/MatchTrace.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr int KeeperSlot = 0;
constexpr int PartnerSlot = 1;  // stands behind the centre line at a kick-off
constexpr int TakerSlot = 2;    // a defender in every formation
constexpr float RejoinDelay = 2.0f;
constexpr float TakerDelay = 2.0f;
constexpr float RunInsideJobDelay = 5.0f;
inline const Vector3 KickOffOffset{0, 0, 1};

Vector3 BallPosition() { return Ball::MainBall->transform()->position(); }

void StartJob(Player& player, Jobs job, float delay) {
    if (player.AIControl) player.AIControl->StartJob(job, delay);
}

void FaceHorizontally(Player& player, Vector3 direction) {
    direction.y = 0;
    if (direction.sqrMagnitude() > 0) player.transform()->SetForward(direction);
}

enum class Home { Defend, Attack };

// Every footballer to his spot, standing, facing the ball until play resumes; the keeper guards.
void SendTeamTo(TeamControl& team, Home home, bool resetAnimations) {
    for (int slot = 0; slot < team.PlayerCount; ++slot) {
        Player& player = *team.Players[size_t(slot)];
        player.transform()->SetPosition(home == Home::Defend ? player.DefendPosition : player.AttackPosition);
        player.StartState(PlayerStates::Idle);
        if (resetAnimations) player.ResetAnimations();
        StartJob(player, Jobs::WaitForBall, RejoinDelay);
    }
    StartJob(*team.Players[KeeperSlot], Jobs::GoalKeep, 0);
}

// The taker gets the ball, the waiting job and, on the human's side, the control.
void HandOverRestart(TeamControl& team, Player& taker) {
    GameControl::GeneralGameControl->GiveBallToPlayer(&taker);
    StartJob(taker, Jobs::WaitToFreeKick, TakerDelay);
    team.SetControlForPlayer(&taker);
}

// Unit vector of the ball's spot from the centre: the taker stands one unit beyond it.
Vector3 OutwardFromCentre() { return BallPosition().normalized(); }

}  // namespace

void TeamControl::RecordRestart(MatchEvent kind, int side) {
    if (MatchStats::RecordStaging(kind, side)) MatchTrace::Restart(kind, *this, BallPosition());
}

void TeamControl::SetupForMatchStart(bool starter) {
    SendTeamTo(*this, Home::Defend, true);
    if (!starter) return;
    RecordRestart(MatchEvent::KickOff);
    SetPlayerForKick(KickOffOffset, Players[TakerSlot]);
    Players[PartnerSlot]->transform()->SetPosition(Vector3(AttackDirection.x * -2, 0, -4));
}

void TeamControl::SetupForOutThrow(bool starter) {
    const float throwSide = engine::Mathf::Sign(GameControl::GeneralGameControl->OutThrowPosition.x);
    const bool ownHalf = throwSide != engine::Mathf::Sign(AttackDirection.x);
    SendTeamTo(*this, ownHalf ? Home::Defend : Home::Attack, false);
    if (!starter) return;
    RecordRestart(MatchEvent::ThrowIn);
    SetPlayerForThrow(Players[TakerSlot]);
}

void TeamControl::SetupForGoalKick(bool starter) {
    SendTeamTo(*this, Home::Defend, false);
    if (!starter) return;
    RecordRestart(MatchEvent::GoalKick);
    SetPlayerForKick(OutwardFromCentre(), Players[KeeperSlot]);
}

void TeamControl::SetupForCornerKick(bool starter) {
    SendTeamTo(*this, starter ? Home::Attack : Home::Defend, false);
    if (!starter) return;
    RecordRestart(MatchEvent::Corner, MatchStats::SideOf(this));
    SetPlayerForKick(OutwardFromCentre(), Players[TakerSlot]);
}

void TeamControl::SetPlayerForKick(Vector3 offset, Player* player) {
    const Vector3 ball = BallPosition();
    player->transform()->SetPosition(ball + offset);
    FaceHorizontally(*player, ball - player->transform()->position());
    player->StartState(PlayerStates::Idle);
    HandOverRestart(*this, *player);
}

void TeamControl::SetPlayerForThrow(Player* player) {
    const Vector3 ball = BallPosition();
    player->transform()->SetPosition(ball);
    FaceHorizontally(*player, Vector3(-ball.x, 0, -ball.z));
    Ball::MainBall->Attach(player);
    player->StartState(PlayerStates::BallInHandOut);
    HandOverRestart(*this, *player);
}

void TeamControl::SetupRunInside() {
    for (int slot = 0; slot < PlayerCount; ++slot) {
        Player& player = *Players[size_t(slot)];
        player.MoveTarget = player.DefendPosition;
        StartJob(player, Jobs::RunToInitPosition, RunInsideJobDelay);
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
