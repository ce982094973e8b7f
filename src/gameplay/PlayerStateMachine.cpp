// The footballer's state machine: state entry (animation and scheduled kicks) and per-state steps.
#include "gameplay/Player.h"

#include "gameplay/MatchTrace.h"
#include "gameplay/TeamControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/TrailRenderer.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Time;
using engine::Vector3;

// Runs a footballer's states. StartState logs the change, stamps StateStartTime and runs the entry
// actions once through EnterState; UpdateState then runs the step of the current state, which may
// start another one on a timer or when a command is dropped. Moving steps other than the dive only
// add velocity to TotalMovement, while the dive drives the character controller directly. Kick
// states do not strike the ball themselves: entering one schedules KickBall for later.
constexpr float KickDelay = 0.2f;    // the ball leaves the foot this long after a kick state starts
constexpr float ThrowDelay = 0.3f;
constexpr float KickStateLength = 0.2f;
constexpr float TackleLength = 0.4f;
constexpr float TackledLength = 1.0f;
constexpr float DiveLength = 0.5f;
constexpr float DiveSpeed = 10.0f;
constexpr float MinSprintPower = 0.2f;
constexpr float SprintDrainPerSecond = 0.4f;
constexpr float TackleStamina = 0.2f;
constexpr float DiveStamina = 0.4f;
constexpr int WarmupClipCount = 4;

// Depth first, the node itself before its children.
engine::Transform* FindInHierarchy(engine::Transform* node, std::string_view name) {
    // The starting node can match too, so a search from the footballer's root returns the root
    // itself if it bears the name.
    if (node->gameObject()->name == name) return node;
    for (engine::Transform* child : node->children())
        if (engine::Transform* found = FindInHierarchy(child, name)) return found;
    return nullptr;
}

}  // namespace

// Both logs need the state being left, so they run before PlayerState is overwritten. Starting the
// current state again is not filtered out: it restarts the timer and repeats the entry actions,
// including a scheduled kick.
void Player::StartState(PlayerStates state) {
    transitions_.Record(Time::frameCount, PlayerState, state);
    MatchTrace::FootballerState(*this, PlayerState, state);
    PlayerState = state;
    StateStartTime = Time::time;
    EnterState(state);
}

void Player::EnterState(PlayerStates state) {
    engine::Animator* anim = m_Animator;
    switch (state) {
        case PlayerStates::Idle:
            if (anim) anim->SetBool("Running", false);
            break;
        case PlayerStates::Run:
            if (anim) {
                anim->SetBool("Running", true);
                anim->SetBool("Sprinting", false);
            }
            break;
        case PlayerStates::Sprint:
            if (anim) anim->SetBool("Sprinting", true);
            break;
        case PlayerStates::Tackle:
            TempStaminaFactor = TackleStamina;
            Trigger("Tackle");
            break;
        case PlayerStates::Tackled: Trigger("Tackled"); break;
        case PlayerStates::Pass: EnterKickState("Pass", ShotTypes::Pass, KickDelay); break;
        case PlayerStates::Cross: EnterKickState("Pass", ShotTypes::Cross, KickDelay); break;
        // Passing ShotType back in keeps the kind of shot chosen before the state began; the other
        // kick states overwrite it.
        case PlayerStates::Shoot: EnterKickState("Shoot", ShotType, KickDelay); break;
        // A throw outlasts its own state: entered at 10.0 s, the state ends on the first update
        // from 10.2 s, but the ball leaves only at about 10.3 s.
        case PlayerStates::Throw: EnterKickState("Pass", ShotTypes::Cross, ThrowDelay); break;
        case PlayerStates::BallInHand: Trigger("BallInHand"); break;
        case PlayerStates::BallInHandOut: Trigger("Out"); break;
        case PlayerStates::GKDiveLeft:
            TempStaminaFactor = DiveStamina;
            Trigger("DiveLeft");
            break;
        case PlayerStates::GKDiveRight:
            TempStaminaFactor = DiveStamina;
            Trigger("DiveRight");
            break;
        case PlayerStates::Celebrate: Trigger("Happy"); break;
        case PlayerStates::Sad: Trigger("Sad"); break;
        case PlayerStates::Warm1:
            if (anim) anim->SetInteger("WarmupNum", engine::Random::Range(0, WarmupClipCount));
            Trigger("Warmup");
            break;
        default: break;
    }
}

// The kick itself leaves as a delayed call, whatever state the footballer is in by then.
void Player::EnterKickState(const char* trigger, ShotTypes type, float delay) {
    Trigger(trigger);
    ShotType = type;
    shot = false;
    Invoke("KickBall", delay, [this] { KickBall(); });
}

void Player::Trigger(const char* name) {
    if (m_Animator) m_Animator->SetTrigger(name);
}

// The bound is inclusive and checked once per update, so a timed state ends on the first update at
// or after its length, up to a frame late.
bool Player::StateWaitedFor(float t) const { return Time::time >= StateStartTime + t; }

void Player::ResetAnimations() { Trigger("Reset"); }

void Player::AllowTackle() { CanTackle = true; }

engine::Transform* Player::FindTransformChild(std::string_view tName) const {
    return FindInHierarchy(transform(), tName);
}

// States with no case here, such as Celebrate, Sad and Warm1, have no exit of their own and last
// until some other code calls StartState.
void Player::UpdateState() {
    switch (PlayerState) {
        case PlayerStates::Idle:
            if (Command(PlayerCommandes::Move)) StartState(PlayerStates::Run);
            break;
        case PlayerStates::Run: RunStep(); break;
        case PlayerStates::Sprint: SprintStep(); break;
        case PlayerStates::Tackle: TackleStep(); break;
        case PlayerStates::Tackled:
            if (StateWaitedFor(TackledLength)) StartState(PlayerStates::Idle);
            break;
        case PlayerStates::Pass:
        case PlayerStates::Shoot:
        case PlayerStates::Throw:
            if (StateWaitedFor(KickStateLength)) StartState(PlayerStates::Idle);
            break;
        case PlayerStates::Cross: CrossStep(); break;
        case PlayerStates::BallInHand:
            if (!OwnBall || !InOwnGoalArea()) StartState(PlayerStates::Idle);
            break;
        case PlayerStates::GKDiveLeft:
        case PlayerStates::GKDiveRight: DiveStep(); break;
        default: break;
    }
}

void Player::RunStep() {
    TotalMovement += MaxRunSpeed * MoveDirection;
    Vector3 heading = TotalMovement.normalized();
    heading.y = 0;
    // With almost no movement there is no heading to turn to, so he keeps his facing.
    if (heading.sqrMagnitude() >= 1e-10f) RotateTowardDirection(heading);
    if (!Command(PlayerCommandes::Move) || MoveDirection == Vector3::zero()) StartState(PlayerStates::Idle);
    // Checked whatever happened above, so a sprint can start from a stop.
    if (Command(PlayerCommandes::Sprint) && SprintPower >= MinSprintPower) {
        StartState(PlayerStates::Sprint);
        SetSprintTrails(true, true);
    }
}

void Player::SprintStep() {
    TotalMovement += MaxSprintSpeed * MoveDirection;
    SprintPower -= SprintDrainPerSecond * Time::deltaTime;
    // Dropping to 0 rather than staying just under the limit means 0.2 must be regained before
    // RunStep allows another sprint. Draining from 1.0 to 0.2 at 0.4 per second takes 2 s. The
    // early return keeps the checks below from replacing Run with Idle.
    if (SprintPower < MinSprintPower) {
        SprintPower = 0;
        StartState(PlayerStates::Run);
        SetSprintTrails(false, false);
        return;
    }
    Vector3 heading = TotalMovement.normalized();
    heading.y = 0;
    // Stronger footballers turn faster: PlayerPower 1 gives 4 radians per second, about 0.067 in a
    // frame of 1/60 s.
    const float maxTurn = (2 * PlayerPower + 2) * Time::deltaTime;
    SetForward(Vector3::RotateTowards(Forward(), heading, maxTurn, 0.1f));
    // Letting go of Sprint alone also leads to Idle; if Move is still held, the next update goes
    // on from Idle to Run.
    if (!Command(PlayerCommandes::Move) || !Command(PlayerCommandes::Sprint) || MoveDirection == Vector3::zero()) {
        StartState(PlayerStates::Idle);
        SetSprintTrails(false, false);
    }
}

void Player::TackleStep() {
    // The slide follows his facing, not MoveDirection, so he cannot steer during it.
    TotalMovement += 2 * MaxRunSpeed * Forward();
    if (StateWaitedFor(TackleLength)) {
        StartState(PlayerStates::Idle);
        Trigger("EndState");
    }
}

void Player::CrossStep() {
    if (TargetPlayer) RotateTowardPosition(TargetPlayer->transform()->position());
    // Unlike Pass, Shoot and Throw, a cross lets him keep running, at a speed scaled by
    // PlayerPower.
    if (Command(PlayerCommandes::Move)) TotalMovement += PlayerPower * MaxRunSpeed * MoveDirection;
    if (StateWaitedFor(KickStateLength)) StartState(PlayerStates::Idle);
}

void Player::DiveStep() {
    RotateTowardDirection(PlayerTeam->AttackDirection);
    // Normalising gives the same 10 units per second however far the target is, so a 0.5 s dive
    // covers about 5 units.
    const Vector3 toTarget = Horizontal(MoveTarget - transform()->position()).normalized();
    if (CharControl) CharControl->Move(DiveSpeed * Time::deltaTime * toTarget);
    if (StateWaitedFor(DiveLength)) StartState(PlayerStates::Idle);
}

void Player::SetSprintTrails(bool active, bool clear) {
    for (engine::TrailRenderer* trail : m_SprintTrails) {
        if (!trail) continue;
        trail->gameObject()->SetActive(active);
        // Clearing on a new sprint drops the points left from the last one, which could otherwise
        // be joined to the new trail.
        if (clear) trail->Clear();
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
