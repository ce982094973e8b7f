// Every kick of the game: launch velocity and spin, effects, sound and who gets the ball next.
#include "gameplay/Player.h"

#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/MatchTrace.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Mathf;
using engine::Vector3;

// Shot power grows with the distance to the aim point over this many metres.
constexpr float ShotPowerDistance = 160.0f;
constexpr float PowerShotScale = 70.0f, PowerShotMin = 40.0f, PowerShotMax = 80.0f, PowerShotLift = 7.0f;
constexpr float ShotScale = 60.0f, ShotMin = 30.0f, ShotMax = 60.0f, ShotLift = 8.0f;
constexpr float PowerShotShake = 2.0f, ShotShake = 1.0f, ShakeLength = 0.5f;
constexpr float ShotSlowMo = 0.2f;
constexpr float PassPerMetre = 3.0f, PassMin = 15.0f, PassMax = 30.0f, PassLift = 2.0f;
constexpr float LobRise = 10.0f;
constexpr float StraightPassPower = 20.0f, StraightPassLift = 4.0f;
constexpr float StraightKickPower = 30.0f, StraightKickLift = 10.0f;
constexpr float PassSpin = 20.0f, LobSpin = 15.0f, StraightSpin = 186.0f, ShotBackSpin = 10.0f;
constexpr float MinSoundPitch = 0.7f, MaxSoundPitch = 1.1f;
constexpr float ReceiverWait = 1.0f;

}  // namespace

void Player::KickBall() {
    if (!OwnBall) return;  // lost, tackled away or released since the kick was scheduled
    ReleaseForKick();
    MatchStats::RecordKick(ShotType, MatchStats::SideOf(PlayerTeam));
    switch (ShotType) {
        case ShotTypes::PowerShot:
            KickShot(PowerShotScale, PowerShotMin, PowerShotMax, PowerShotLift, true);
            CameraControl::MainCameraControl->StartShake(ShakeLength, PowerShotShake);
            break;
        case ShotTypes::Shot:
            KickShot(ShotScale, ShotMin, ShotMax, ShotLift, false);
            CameraControl::MainCameraControl->StartShake(ShakeLength, ShotShake);
            GameControl::GeneralGameControl->StartSlowMo(ShotSlowMo);
            break;
        default:
            if (TargetPlayer) {
                KickToReceiver();
            } else {
                KickStraightAhead();
            }
            break;
    }
    TraceKick();
    TargetPlayer = nullptr;
    LookTarget = Horizontal(ShotDirection);
    SetForward(LookTarget);
    PlayKickSound();
    GameControl::GeneralGameControl->StartState(GameStates::Play);
    ShotPower = 0;
    ShotChargePower = 0;
    ShotType = ShotTypes::None;
}

void Player::TraceKick() const {
    const bool shot = ShotType == ShotTypes::Shot || ShotType == ShotTypes::PowerShot;
    MatchTrace::Kick(*this, ShotType, Ball::MainBall->Body()->velocity().magnitude(), shot ? nullptr : TargetPlayer);
}

void Player::ReleaseForKick() {
    Ball& ball = *Ball::MainBall;
    OwnBall = false;
    PlayerTeam->LastBallPlayer = this;
    ball.LastPlayer = this;
    ball.Owner = nullptr;
    MatchTrace::BallOwner(nullptr);
    ball.BallCollider()->SetEnabled(true);
    ball.Body()->SetKinematic(false);
    ball.Dettach();
}

// The human aims with ShotTarget; the AI has already written ShotDirection. The power follows
// the distance to ShotTarget in both cases.
void Player::KickShot(float powerScale, float minPower, float maxPower, float lift, bool powerEffect) {
    Ball& ball = *Ball::MainBall;
    const Vector3 b = ball.transform()->position();
    if (ControlType == ControlTypes::Player) ShotDirection = ShotTarget - b;
    ShotDirection.Normalize();
    ShotPower = Mathf::Clamp(Vector3::Distance(ShotTarget, b) / ShotPowerDistance * powerScale, minPower, maxPower);
    if (powerEffect) ball.EnablePowerParticle();
    LaunchWithLift(lift);
}

// The aim's height never raises the ball; only the lift does.
void Player::LaunchWithLift(float lift) {
    Ball& ball = *Ball::MainBall;
    ball.CreateKickParticle();
    ShotDirection.y = 0;
    ShotDirection.Normalize();
    Vector3 velocity = ShotPower * ShotDirection;
    velocity.y += lift;
    ball.Body()->SetVelocity(velocity);
    SetBallSpin(-ShotBackSpin);
    ball.EnableTrail();
}

void Player::KickToReceiver() {
    Ball& ball = *Ball::MainBall;
    const Vector3 target = TargetPlayer->transform()->position();
    if (ShotType == ShotTypes::Pass) {
        ShotDirection = target - ball.transform()->position();
        ShotPower = Mathf::Clamp(PassPerMetre * ShotDirection.magnitude(), PassMin, PassMax);
        ShotDirection.Normalize();
        ball.Body()->SetVelocity(ShotPower * ShotDirection + Vector3(0, PassLift, 0));
        SetBallSpin(PassSpin);
    } else {
        // A lob that comes down on the receiver after the same flight time from any distance.
        SetBallSpin(LobSpin);
        ball.Body()->SetVelocity(ball.CalculateVelocityToLandOnPoint(target, LobRise));
    }
    ShotDirection.Normalize();
    if (PlayerRole == PlayerRoles::GoalKeeper) PlayerTeam->SetControlForPlayer(TargetPlayer);
    TargetPlayer->AIControl->StartJob(Jobs::WaitForPass, ReceiverWait);
    AIControl->StartJob(Jobs::WaitForBall, ReceiverWait);
}

void Player::KickStraightAhead() {
    const Vector3 f = Forward();
    ShotDirection = f;
    const bool pass = ShotType == ShotTypes::Pass;
    ShotPower = pass ? StraightPassPower : StraightKickPower;
    const float lift = pass ? StraightPassLift : StraightKickLift;
    Ball::MainBall->Body()->SetVelocity(ShotPower * f.normalized() + Vector3(0, lift, 0));
    SetBallSpin(StraightSpin);
}

// Positive spin is top-spin about (up x forward), rolling the ball away from the kicker;
// negative is back-spin. The body's angular-speed cap decides what the ball really gets.
void Player::SetBallSpin(float spin) {
    Ball::MainBall->Body()->SetAngularVelocity(spin * Vector3::Cross(Vector3::up(), Forward()));
}

void Player::PlayKickSound() const {
    const char* sound = nullptr;
    switch (ShotType) {
        case ShotTypes::Pass:
        case ShotTypes::Cross: sound = "BallBounce1"; break;
        case ShotTypes::Shot:
        case ShotTypes::PowerShot: sound = "BallHit2"; break;
        default: return;
    }
    SoundGallery::PlaySoundPitch(sound, engine::Random::Range(MinSoundPitch, MaxSoundPitch));
}

}  // namespace Varnel::Dorvalo::Gameplay
