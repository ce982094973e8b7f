// One side's frame: the two footballers nearest the landing point and the human's control.
#include "gameplay/TeamControl.h"

#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/InputControl.h"
#include "gameplay/Player.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr int SwitchButton = 0;
constexpr float ClosestControlRange = 200.0f;

Vector3 PositionOf(const Player* p) { return p->transform()->position(); }

}  // namespace

void TeamControl::Start() { inputControl = InputControl::m_Current; }

// Ranking runs for either side, because both later steps read ClosestPlayersToBall. HumanControl
// comes before FollowBallWithControl, so in open play with an ownerless ball a switch away from
// the first-ranked footballer is undone in the same frame.
void TeamControl::Update() {
    RankClosestToLanding();
    if (ControlType != ControlTypes::Player) return;
    HumanControl();
    FollowBallWithControl();
}

// Strict comparisons keep the earlier slot on equal distances; the keeper is never ranked.
void TeamControl::RankClosestToLanding() {
    // Players starts as three nulls, so before the squad is created both entries become null and
    // the distance work is skipped. SetControlForPlayer ignores a null and FollowBallWithControl
    // tests for one.
    Player* first = Players.size() > 1 ? Players[1] : nullptr;
    ClosestPlayersToBall = {first, first};
    if (!first) return;
    const Vector3 landing = Ball::MainBall->LandPosition;
    std::array<float, 2> distance;
    distance.fill(Vector3::Distance(PositionOf(first), landing));
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = Players[size_t(i)];
        const float d = Vector3::Distance(PositionOf(p), landing);
        if (d < distance[0]) {
            // The right-hand side is built before the assignment, so the old leader is still
            // readable here and drops to second place. The distances shift the same way to stay
            // paired with the footballers.
            ClosestPlayersToBall = {p, ClosestPlayersToBall[0]};
            distance = {d, distance[0]};
        } else if (d < distance[1]) {
            ClosestPlayersToBall[1] = p;
            distance[1] = d;
        }
    }
}

void TeamControl::HumanControl() {
    if (Attack || !inputControl || !inputControl->ButtonPressed[SwitchButton]) return;
    Player* current = Players[size_t(InControlPlayer)];
    // Only the first-ranked footballer hands over to the second; from anyone else, control goes to
    // the first.
    SetControlForPlayer(current == ClosestPlayersToBall[0] ? ClosestPlayersToBall[1] : ClosestPlayersToBall[0]);
}

// With the ball the human steers its holder; with it loose, whoever is nearest its landing point.
void TeamControl::FollowBallWithControl() {
    if (Attack) {
        for (int i = 0; i < PlayerCount; ++i) {
            Player* p = Players[size_t(i)];
            // The AI test skips a holder who already has control, so the team is not reassigned
            // every frame.
            if (p->OwnBall && p->ControlType == ControlTypes::AI) {
                SetControlForPlayer(p);
                break;
            }
        }
    } else {
        m_TargetPlayer = nullptr;
    }
    Player* closest = ClosestPlayersToBall[0];
    if (GameControl::GeneralGameControl->GameState == GameStates::Play && !Ball::MainBall->Owner && closest &&
        closest->ControlType == ControlTypes::AI)
        SetControlForPlayer(closest);
}

bool TeamControl::OwnPlayer(const Player* player) const { return player->PlayerTeam == this; }

bool TeamControl::PlayerInsideView(const Player* p) const {
    const engine::Camera* camera = CameraControl::MainCameraControl->MyCamera;
    const Vector3 view = camera->WorldToViewportPoint(PositionOf(p));
    return view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

// For the computer's team every footballer stays AI; only InControlPlayer moves.
void TeamControl::SetControlForPlayer(Player* p) {
    // Keeps at most one footballer off AI by rewriting every slot. A footballer from outside this
    // team would turn all slots to AI and leave InControlPlayer as it was.
    if (!p) return;
    for (int i = 0; i < PlayerCount; ++i) {
        Player* mate = Players[size_t(i)];
        if (mate == p) {
            mate->ControlType = ControlType;
            InControlPlayer = i;
        } else {
            mate->ControlType = ControlTypes::AI;
        }
    }
}

void TeamControl::SetControlForClosestPlayer() {
    if (PlayerCount < 2) return;
    const Vector3 ball = Ball::MainBall->transform()->position();
    Player* best = nullptr;
    // Seeding the search with the range makes it a limit too: at distances 250, 30 and 30 from the
    // ball itself, slot 2 wins, slot 3 fails the strict comparison, and with nobody under 200
    // control stays put.
    float bestDistance = ClosestControlRange;
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = Players[size_t(i)];
        const float d = Vector3::Distance(PositionOf(p), ball);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    if (best) SetControlForPlayer(best);
}

// Team-mates run to the hero; the hero himself stands and celebrates.
void TeamControl::SetGoalCelebrate() {
    for (int i = 0; i < PlayerCount; ++i) Players[size_t(i)]->AIControl->StartJob(Jobs::ChaseHero, 0);
    // Must follow the loop, which also gives the hero the chase job. LastBallPlayer must be set;
    // FinishSetup starts it as slot 0.
    LastBallPlayer->AIControl->StartJob(Jobs::Idle, 0);
    LastBallPlayer->StartState(PlayerStates::Celebrate);
}

void TeamControl::SetPlayersSad() {
    for (int i = 0; i < PlayerCount; ++i) {
        Players[size_t(i)]->AIControl->StartJob(Jobs::Idle, 0);
        Players[size_t(i)]->StartState(PlayerStates::Sad);
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
