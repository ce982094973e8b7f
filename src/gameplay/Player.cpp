// The footballer's first-frame set-up and frame update: control, stamina, possession rules.
#include "gameplay/Player.h"

#include <string>

#include "data/Content.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/InputControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/MatchTrace.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;

constexpr float ReleaseDistance = 4.0f;         // a held ball this far away is let go
constexpr float CarryOutDistance = 10.0f;       // a keeper this far from goal puts the ball down
constexpr float TackleReach = 6.0f;             // the tackler faces the ball within this
constexpr float TackleWinDistance = 1.0f;       // ball bone to ball for a tackle to win it
// In seconds, counted from the start of a tackle, before AllowTackle is called.
constexpr float TackleCooldown = 1.0f;
constexpr float SlideDustLifetime = 4.0f;
constexpr float MaxTakeSpeed = 60.0f;           // a loose ball faster than this cannot be taken
constexpr float DelayedRequestLifetime = 1.0f;
// An empty SprintPower takes ten seconds to fill at this rate; TempStaminaFactor, at the rate
// below, takes five.
constexpr float SprintRecoveryPerSecond = 0.1f;
constexpr float StaminaRefillPerSecond = 0.2f;
constexpr float FallSpeed = 10.0f;              // the mover is always pushed down at this speed

// Returns null when the template is missing. SetMarkerActive accepts that, so callers need no test
// of their own.
GameObject* MakeMarker(const std::string& templateName, engine::Transform* parent) {
    engine::Template marker = engine::Template::Named(templateName);
    if (!marker) return nullptr;
    GameObject* object = marker.Instantiate();
    if (object) object->transform()->SetParent(parent, true);
    return object;
}

}  // namespace

// The brain is made first because the frame update uses AIControl without a null test. Markers
// start hidden, and UpdateControl then shows them as control and possession require.
void Player::Start() {
    CreateBrain();
    inputControl = InputControl::m_Current;
    CharControl = gameObject()->GetComponent<engine::CharacterController>();
    SetSprintTrails(false, false);
    // Varies body size by up to five per cent. The draw comes from the shared random generator, so
    // adding or removing one shifts the later draws of a seeded match.
    if (BaseBody) BaseBody->localScale = BaseBody->localScale * engine::Random::Range(0.95f, 1.05f);
    // The clamped power sets both speeds: 0.4 gives 5.8 for running and 9.2 for sprinting, while
    // the limits are 5 to 7 and 8 to 11.
    const float p = engine::Mathf::Clamp01(PlayerPower);
    MaxRunSpeed = 5 + 2 * p;
    MaxSprintSpeed = 8 + 3 * p;
    ShowJobDebug = false;
    if (m_Contents) {
        PlayerIndicator = MakeMarker(m_Contents->PlayerIndPrefab, transform());
        TargetPlayerIndicator = MakeMarker(m_Contents->PlayerTargetIndPrefab, transform());
        PlayerIndicatorArrow = MakeMarker(m_Contents->PlayerIndArrowPrefab, transform());
    }
    SetMarkerActive(PlayerIndicator, false);
    SetMarkerActive(PlayerIndicatorArrow, false);
    if (PlayerRole != PlayerRoles::GoalKeeper) {
        for (GameObject* glove : Gloves) SetMarkerActive(glove, false);
    } else if (CharControl) {
        CharControl->SetRadius(1);
    }
    ControlType = ControlTypes::AI;
    if (PlayerNumberText) PlayerNumberText->text = std::to_string(PlayerNumber);
}

// A missing brain template is an authoring error; the footballer still gets a bare brain.
void Player::CreateBrain() {
    // Three cases end in a brain: the template's object with its component, the template's object
    // with a component added here, or a new object when there is none.
    GameObject* brainObject = nullptr;
    if (m_Contents) {
        engine::Template brainTemplate = engine::Template::Named(m_Contents->m_AIControllerPrefab);
        if (brainTemplate) brainObject = brainTemplate.Instantiate();
    }
    AIControl = brainObject ? brainObject->GetComponent<AIPlayerControl>() : nullptr;
    if (!AIControl) {
        engine::Debug::LogError("Footballer " + PlayerName + ": no AI brain template, using a bare brain");
        if (!brainObject) brainObject = GameObject::Create(gameObject()->name + " Brain");
        AIControl = brainObject->AddComponent<AIPlayerControl>();
    }
    brainObject->transform()->SetParent(transform(), true);
    AIControl->Owner = this;
}

// Control comes first, as it sets the commands that the possession rules and the state step read.
// The state step comes before ApplyMovement, which turns the frame's TotalMovement into a
// displacement.
void Player::Update() {
    TotalMovement = Vector3::zero();
    MoveCalculateDelay = engine::Mathf::Max(0.0f, MoveCalculateDelay - Time::deltaTime);
    // With no control the frame ends here: no possession rule, state step or movement runs, and
    // commands already set stay set.
    if (ControlType == ControlTypes::None) return;

    UpdateControl();
    RecoverStamina();
    Ball& ball = *Ball::MainBall;
    // Both the footballer's flag and the ball must agree on the owner; otherwise he is treated as
    // being without the ball.
    if (OwnBall && ball.Owner == this) {
        HoldBall();
    } else if (GameControl::GeneralGameControl->GameState == GameStates::Play) {
        PlayLooseBall();
    }
    UpdateState();
    ApplyMovement();
    // Commands last until this point, after their readers have run; clearing them earlier would
    // lose the request. The delayed shot and pass flags are separate and outlive the frame.
    Commandes.fill(false);
    LapseDelayedRequests();
}

void Player::UpdateControl() {
    if (ControlType == ControlTypes::Player) {
        // His own gold ring with or without the ball: the cyan one is only ever the pass target's.
        SetMarkerActive(TargetPlayerIndicator, false);
        SetMarkerActive(PlayerIndicator, true);
        SetMarkerActive(PlayerIndicatorArrow, OwnBall);
        // The brain is switched off so that it does not write commands alongside the human
        // control.
        AIControl->gameObject()->SetActive(false);
        HumanControl();
        FindTargetPlayer();
        UpdateShotAim();
    } else {
        SetMarkerActive(PlayerIndicator, false);
        SetMarkerActive(PlayerIndicatorArrow, false);
        SetMarkerActive(TargetPlayerIndicator, PlayerTeam && PlayerTeam->m_TargetPlayer == this);
        AIControl->gameObject()->SetActive(true);
    }
}

// SprintPower refills only when he neither sprints nor asks to, whereas TempStaminaFactor refills
// in each update that gets this far.
void Player::RecoverStamina() {
    if (PlayerState != PlayerStates::Sprint && !Command(PlayerCommandes::Sprint))
        SprintPower = engine::Mathf::Min(1.0f, SprintPower + SprintRecoveryPerSecond * Time::deltaTime);
    TempStaminaFactor = engine::Mathf::Min(1.0f, TempStaminaFactor + StaminaRefillPerSecond * Time::deltaTime);
}

void Player::HoldBall() {
    Ball& ball = *Ball::MainBall;
    // Renewed each frame he holds the ball, so the catch delay runs from the last frame of
    // possession, not from when he took it.
    LoseBallTime = Time::time;
    if (Vector3::Distance(transform()->position(), ball.transform()->position()) >= ReleaseDistance) {
        // Let go rather than pull it back; nothing below may grab the released ball again.
        GameControl::GeneralGameControl->ReleaseBall();
        return;
    }
    if (PlayerState == PlayerStates::BallInHand && PlayerRole == PlayerRoles::GoalKeeper) {
        HoldInHands();
        // A keeper who carries the ball more than ten metres from his goal centre goes to Idle and
        // has the ball attached again outside his hands. A kick requested in the same frame is
        // then judged by the new state.
        if (Vector3::Distance(transform()->position(), PlayerTeam->GoalCenter) > CarryOutDistance) {
            StartState(PlayerStates::Idle);
            ball.Attach(this, true, false);
        }
    } else if (PlayerState == PlayerStates::BallInHandOut) {
        HoldInHands();
    }
    StartRequestedKick();
}

void Player::HoldInHands() {
    Ball& ball = *Ball::MainBall;
    // A kinematic body is not moved by forces or gravity, so the ball stays at the bone where the
    // next line puts it each frame.
    ball.Body()->SetKinematic(true);
    ball.transform()->SetPosition(BallBone->position());
}

// A shot request wins over pass and cross; a request the state cannot act on is dropped.
void Player::StartRequestedKick() {
    // A plain command is gone after this frame, but the delayed flag stays up until it lapses or
    // is cleared, so a shot asked for in another state can still start once he is in Run or Idle.
    if (Command(PlayerCommandes::Shoot) || Command_DelayedShot) {
        if (InState({PlayerStates::Run, PlayerStates::Idle})) StartState(PlayerStates::Shoot);
        return;
    }
    PlayerStates kick;
    if (Command(PlayerCommandes::Pass) || Command_DelayedPass) {
        kick = PlayerStates::Pass;
    } else if (Command(PlayerCommandes::Cross)) {
        kick = PlayerStates::Cross;
    } else {
        return;
    }
    // A keeper with the ball in his hands may pass or cross but not shoot. From BallInHandOut
    // either request becomes a Throw.
    if (InState({PlayerStates::Idle, PlayerStates::Run, PlayerStates::BallInHand})) {
        StartState(kick);
    } else if (PlayerState == PlayerStates::BallInHandOut) {
        StartState(PlayerStates::Throw);
    }
}

// Runs whenever he is not the owner during Play, so the ball may also be at another footballer's
// feet: the tackle steps deal with that case, and the last step needs a ball without an owner.
void Player::PlayLooseBall() {
    const float d = Vector3::Distance(BallBone->position(), Ball::MainBall->transform()->position());
    TryStartTackle(d);
    ResolveTackle(d);
    TryTakeLooseBall();
}

// With the default delay of 2, a ball last held at 10.0 seconds can be taken again only after
// 12.0. The same wait holds back a new tackle.
bool Player::CatchDelayOver() const { return Time::time > LoseBallTime + CatchBallDelay; }

void Player::TryStartTackle(float ballDistance) {
    if (!InState({PlayerStates::Idle, PlayerStates::Run}) || !Command(PlayerCommandes::Tackle) || !CanTackle ||
        !CatchDelayOver())
        return;
    Ball& ball = *Ball::MainBall;
    // Aims a tenth of a second ahead of the ball: at 5 m/s that is half a metre. Beyond the reach
    // he still slides, but keeps the way he was facing.
    if (ballDistance <= TackleReach) LookAtTarget(ball.transform()->position() + 0.1f * ball.Body()->velocity());
    StartState(PlayerStates::Tackle);
    if (m_Contents) {
        engine::Template dust = engine::Template::Named(m_Contents->SlideDustParticlePrefab1);
        if (dust) {
            GameObject* puff = dust.Instantiate(transform()->position(), engine::Quaternion::identity(), transform());
            engine::World::Destroy(puff, SlideDustLifetime);
        }
    }
    // Blocks further tackles until the delayed AllowTackle call, even if the slide ends sooner.
    CanTackle = false;
    Invoke("AllowTackle", TackleCooldown, [this] { AllowTackle(); });
}

// Tested on each frame of the slide, so the ball can be won at any point of it and not just at the
// start.
void Player::ResolveTackle(float ballDistance) {
    if (!InState({PlayerStates::Tackle, PlayerStates::GKTackle})) return;
    if (ballDistance > TackleWinDistance) {
        AIControl->StartJob(Jobs::WaitForBall, 1);
        return;
    }
    Ball& ball = *Ball::MainBall;
    Player* owner = ball.Owner;
    // A loose ball, a goalkeeper's ball and a teammate's ball cannot be won by a tackle.
    if (!owner || owner->PlayerRole == PlayerRoles::GoalKeeper || owner->PlayerTeam == PlayerTeam) return;
    owner->AIControl->StartJob(Jobs::WaitForBall, 1);
    owner->StartState(PlayerStates::Tackled);
    MatchStats::Record(MatchEvent::TackleWon, MatchStats::SideOf(PlayerTeam));
    MatchTrace::Tackle(*this, *owner);
    // Makes the tackler the last toucher, which RecordTouch reads to decide whether a keeper's
    // touch is a save. The owner was kept in a local because ReleaseBall comes next.
    ball.LastPlayer = this;
    GameControl::GeneralGameControl->ReleaseBall();
    // Set after the release, so the freed ball leaves along the tackler's facing with a small
    // lift.
    ball.Body()->SetVelocity(4 * Forward() + Vector3(0, 2, 0));
    // A carrier who updated before the tackler has already taken this frame's stride; the next
    // physics step would carry his body through the freed ball and knock it away from the
    // tackler. Tackled, he takes no stride, as when the tackler updates first.
    owner->TakeBackStride();
}

void Player::TakeBackStride() {
    // TotalMovement is this frame's displacement only after ApplyMovement has run. If the
    // footballer has not moved yet there is nothing to undo, and his own update will run in the
    // Tackled state.
    if (movedFrame_ != Time::frameCount) return;
    // Placed, not swept: the body goes back without pushing what it meets.
    transform()->Translate(-Horizontal(TotalMovement));
    TotalMovement = Vector3::zero();
    // Forgets the stamp so that a second call in the same frame does not take the stride back
    // twice.
    movedFrame_ = -1;
}

void Player::TryTakeLooseBall() {
    Ball& ball = *Ball::MainBall;
    if (ball.Owner || !CatchDelayOver() || !BallToPlayerPosition() || ball.Velocity > MaxTakeSpeed) return;
    // The dive states are listed so that a keeper can catch in mid-dive. A footballer who is
    // sliding, kicking or tackled cannot take the ball.
    if (!InState({PlayerStates::Idle, PlayerStates::Run, PlayerStates::Sprint, PlayerStates::GKDiveLeft,
                  PlayerStates::GKDiveRight}))
        return;
    // Must come before the ball is given: it reads the ball's shot flag and last toucher, which
    // describe the kick that is now ending.
    MatchStats::RecordTouch(*this);
    GameControl::GeneralGameControl->GiveBallToPlayer(this);
    ResetPlayersJob();
    PlayerTeam->OtherTeam->SetControlForClosestPlayer();
    PlayerTeam->SetControlForPlayer(this);
    ball.Attach(this);
    // A keeper who takes the ball outside his goal area does not pick it up and plays on with it
    // attached like any other footballer.
    if (PlayerRole == PlayerRoles::GoalKeeper && InOwnGoalArea()) StartState(PlayerStates::BallInHand);
}

// The area is a circle around the goal centre, edge included, not the marked rectangle.
bool Player::InOwnGoalArea() const {
    return Vector3::Distance(transform()->position(), PlayerTeam->GoalCenter) <= Court::MainCourt->GoalAreaRadius;
}

void Player::ApplyMovement() {
    const float dt = Time::deltaTime;
    // The state step's TotalMovement is a speed; its height is ignored in favour of the steady
    // downward push. At 0.02 seconds a frame, (5, 0, 0) becomes (0.1, -0.2, 0).
    const Vector3 displacement(TotalMovement.x * dt, -FallSpeed * dt, TotalMovement.z * dt);
    if (CharControl) CharControl->Move(displacement);
    // From here to the next update the field holds metres moved, which TakeBackStride needs
    // together with the frame stamp.
    TotalMovement = displacement;
    movedFrame_ = Time::frameCount;
}

void Player::LapseDelayedRequests() {
    // A shot requested at 12.0 seconds stays pending through 13.0 and is dropped in the first
    // update after that. This runs last, so a request gets its chance in the current frame before
    // it lapses.
    if (Time::time > Command_DelayedShotTime + DelayedRequestLifetime) Command_DelayedShot = false;
    if (Time::time > Command_DelayedPassTime + DelayedRequestLifetime) Command_DelayedPass = false;
}

// Markers are optional scene data: a scene without their templates simply shows none.
void Player::SetMarkerActive(GameObject* marker, bool active) {
    if (marker) marker->SetActive(active);
}

}  // namespace Varnel::Dorvalo::Gameplay
