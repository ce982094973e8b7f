// Human control of the active footballer: input to commands, delayed requests and the aim.
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/InputControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr int PassButton = 0;
constexpr int ShotButton = 1;
constexpr int SprintButton = 2;
constexpr int CrossButton = 3;
constexpr int PowerShotButton = 4;

// The landing assist steps onto a lofted ball's landing point only within this ring.
constexpr float AssistMinDistance = 1.0f;
constexpr float AssistMaxDistance = 3.0f;
// While the opponents' keeper holds the ball the footballer first runs back this close to home.
constexpr float RunBackDistance = 2.0f;
constexpr float AimWidthScale = 0.6f;
constexpr float AimHalfWidth = 6.0f;
constexpr float ParallelEpsilon = 1e-6f;

bool Pressed(const InputControl* input, int button) { return input && input->ButtonPressed[size_t(button)]; }
bool Held(const InputControl* input, int button) { return input && input->ButtonDown[size_t(button)]; }

struct KickButton {
    int button;
    PlayerCommandes command;
    ShotTypes type;
};
// With the ball, the first pressed button in this order gives the kick.
constexpr std::array<KickButton, 4> KickButtons = {{
    {PassButton, PlayerCommandes::Pass, ShotTypes::Pass},
    {ShotButton, PlayerCommandes::Shoot, ShotTypes::Shot},
    {CrossButton, PlayerCommandes::Cross, ShotTypes::Cross},
    {PowerShotButton, PlayerCommandes::Shoot, ShotTypes::PowerShot},
}};

void RequestKick(Player& player, const InputControl* input) {
    for (const KickButton& kick : KickButtons) {
        if (!Pressed(input, kick.button)) continue;
        player.SetCommand(kick.command);
        player.ShotType = kick.type;
        return;
    }
}

// Requests made while the ball is loose live 1 s and are taken on the first touch.
void RequestDelayedKicks(Player& player, const InputControl* input) {
    if (Pressed(input, ShotButton)) {
        player.Command_DelayedShot = true;
        player.Command_DelayedShotTime = engine::Time::time;
        player.ShotType = ShotTypes::Shot;
    }
    if (Pressed(input, PassButton)) {
        player.Command_DelayedPass = true;
        player.Command_DelayedPassTime = engine::Time::time;
    }
}

void AssistLanding(Player& player, const Ball& ball) {
    const float distance = Vector3::Distance(player.transform()->position(), ball.LandPosition);
    if (distance <= AssistMinDistance || distance >= AssistMaxDistance) return;
    player.MoveTarget = ball.LandPosition;
    player.MoveTowardTarget();
}

void RunBackFromKeeper(Player& player) {
    if (Vector3::Distance(player.transform()->position(), player.DefendPosition) <= RunBackDistance) return;
    player.MoveTarget = player.DefendPosition;
    player.MoveTowardTarget();
}

bool IsOpposingKeeper(const Player& player, const Player* other) {
    return other && other->PlayerTeam != player.PlayerTeam && other->PlayerRole == PlayerRoles::GoalKeeper;
}

void OpenPlayControl(Player& player) {
    const InputControl* input = player.inputControl;
    const Ball& ball = *Ball::MainBall;
    player.MoveDirection = input ? input->MoveDirection.normalized() : Vector3::zero();
    if (!ball.Owner) {
        AssistLanding(player, ball);
        RequestDelayedKicks(player, input);
    } else if (IsOpposingKeeper(player, ball.Owner)) {
        RunBackFromKeeper(player);
    }
    if (player.MoveDirection.sqrMagnitude() >= 1e-10f) {
        player.SetCommand(PlayerCommandes::Move);
        // In the keeper's hands the stick only turns him: it aims his throw.
        if (player.PlayerRole == PlayerRoles::GoalKeeper && player.PlayerState == PlayerStates::BallInHand)
            player.RotateTowardPosition(player.transform()->position() + player.MoveDirection);
    }
    if (Held(input, SprintButton)) player.SetCommand(PlayerCommandes::Sprint);
    if (player.OwnBall)
        RequestKick(player, input);
    else if (Held(input, ShotButton) && !player.PlayerTeam->Attack)
        player.SetCommand(PlayerCommandes::Tackle);
}

}  // namespace

void Player::HumanControl() {
    switch (GameControl::GeneralGameControl->GameState) {
        case GameStates::ReadyToStart:
        case GameStates::OutThrow:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
            HumanFreeKickControl();
            return;
        case GameStates::Play:
            OpenPlayControl(*this);
            return;
        default:
            return;
    }
}

void Player::HumanFreeKickControl() {
    if (!PlayerTeam->Attack || !OwnBall || !Pressed(inputControl, PassButton)) return;
    SetCommand(PlayerCommandes::Pass);
    ShotType = ShotTypes::Pass;
}

void Player::UpdateShotAim() {
    const Vector3 goal = PlayerTeam->OtherTeam->GoalCenter;
    const Vector3 ball = Ball::MainBall->transform()->position();
    const Vector3 facing = transform()->forward();
    if (engine::Mathf::Sign(facing.x) != engine::Mathf::Sign(PlayerTeam->AttackDirection.x)) {
        // Facing away from the goal he attacks: aim at its centre.
        ShotTarget = goal;
    } else {
        // Where the facing line from the ball meets the goal line, pulled toward the centre.
        Vector3 hit = ball;
        if (std::fabs(facing.x) > ParallelEpsilon) hit = ball + facing * ((goal.x - ball.x) / facing.x);
        ShotTarget = Vector3(goal.x, hit.y, engine::Mathf::Clamp(AimWidthScale * hit.z, -AimHalfWidth, AimHalfWidth));
    }
    ShotDirection = ShotTarget - ball;
}

}  // namespace Varnel::Dorvalo::Gameplay
