// The referee's steering, facing, whistle gesture and shadow.
#include "gameplay/Refery.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"

namespace Varnel::Dorvalo::Gameplay {

using engine::Vector3;

namespace {
// Keeps the referee near the ball and plays his whistle gesture. Each Update clears the frame's
// vectors, lets SteerTowardBall either set MoveDirection or just turn him, and then UpdateState
// turns that direction into velocity while he runs; the character controller moves him last. The
// order matters, because the states react to the direction set in the same frame. State changes go
// through StartState, which keeps the timer and the animator in step with PlayerState.
constexpr float RunTurnRadians = 6.0f;     // per second
constexpr float RunTurnMagnitude = 0.1f;
constexpr float WatchTurnRadians = 10.0f;  // per second
constexpr float MinMoveSqr = 1e-10f;
constexpr float NormaliseAbove = 0.1f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Turns (x, z) by degrees about the vertical axis, the way the avoidance step expects.
Vector3 TurnAboutUp(Vector3 v, float degrees) {
    // Positive degrees turn +x towards -z: (1, 0, 0) by 90 gives (0, 0, -1). The side test in
    // AvoidFootballers relies on this sign.
    const float r = degrees * engine::Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
}  // namespace

void Refery::StartState(PlayerStates state) {
    PlayerState = state;
    StateStartTime = engine::Time::time;
    // State and time are set first, so the logic also runs without an animator.
    if (!AnimController) return;
    switch (state) {
        case PlayerStates::Idle:
        case PlayerStates::IdleAtEase: AnimController->SetBool("Running", false); break;
        case PlayerStates::Run: AnimController->SetBool("Running", true); break;
        case PlayerStates::Celebrate: AnimController->SetTrigger("Refery"); break;
        default: break;
    }
}

bool Refery::StateWaitedFor(float t) const { return engine::Time::time >= StateStartTime + t; }

void Refery::StartAnimation(std::string_view anim, float ll, float spd) {
    Anim->speed = spd;
    Anim->CrossFade(anim, ll);
}

void Refery::MoveTowardTarget() {
    MoveDirection = Flat(MoveTarget - transform()->position());
    AvoidFootballers();
    // Very short offsets keep their length, so he slows close to the target instead of running at
    // full speed.
    if (MoveDirection.magnitude() > NormaliseAbove) MoveDirection.Normalize();
}

// Only the first blocking footballer in list order counts, for a single turn of 20 degrees.
// MoveDirection is rebuilt from the target each frame, so the turns do not add up.
void Refery::AvoidFootballers() {
    const Vector3 at = transform()->position();
    for (const Player* player : GameControl::GeneralGameControl->AllPlayers) {
        if (!player) continue;
        const Vector3 p = player->transform()->position();
        if (Vector3::Distance(p, MoveTarget) < AvoidTargetRadius) continue;  // he stands on the target
        if (Vector3::Distance(p, at) > AvoidRadius) continue;
        const Vector3 d = p - at;
        if (Vector3::Angle(d, MoveDirection) > AvoidConeDegrees) continue;
        // The sign tells which side the footballer is on. Running along (1, 0, 0) with him at
        // offset (2, 0, 1), side is 1 and the +20 turn leads towards -z, away from him. Dead ahead
        // gives 0, which is settled as 1 so that he still turns.
        float side = d.z * MoveDirection.x - d.x * MoveDirection.z;
        if (side == 0) side = 1;
        MoveDirection = TurnAboutUp(MoveDirection, side >= 0 ? AvoidTurnDegrees : -AvoidTurnDegrees);
        return;
    }
}

void Refery::RotateTowardPosition(Vector3 pos) {
    switch (PlayerState) {
        case PlayerStates::Tackle:
        case PlayerStates::Falling:
        case PlayerStates::Fall:
        case PlayerStates::GetUp: return;
        default: break;
    }
    const Vector3 toward = Flat(pos - transform()->position());
    // Ten radians per second is about 9.5 degrees in a frame of 1/60 s, so he follows the ball
    // smoothly rather than snapping to it.
    const Vector3 facing =
        Vector3::RotateTowards(transform()->forward(), toward, WatchTurnRadians * engine::Time::deltaTime, 0);
    if (facing.sqrMagnitude() > 0) transform()->SetForward(facing);
}

void Refery::Awake() { MainRefery = this; }

void Refery::Start() {
    CharControl = gameObject()->GetComponent<engine::CharacterController>();
    if (BodyMesh && !ClothColors.empty()) {
        const ScriptableObjects::ColorRGBA& shirt = ClothColors[0];
        if (engine::Material* material = BodyMesh->GetMaterial(0)) material->color = {shirt.r, shirt.g, shirt.b, shirt.a};
    }
    StartState(PlayerStates::Idle);
}

void Refery::Update() {
    TotalMovement = Vector3::zero();
    MoveDirection = Vector3::zero();
    SteerTowardBall();
    UpdateState();
    // Velocity is rebuilt from zero each frame, so this is a steady fall of 10 units per second,
    // not an acceleration. It must follow UpdateState: UpdateRun divides by the full length of
    // TotalMovement, and a downward part would shorten its heading.
    TotalMovement.y -= Gravity;
    if (CharControl) CharControl->Move(TotalMovement * engine::Time::deltaTime);
}

void Refery::SteerTowardBall() {
    // MoveDirection stays zero here, so a running referee drops to Idle.
    if (GameControl::GeneralGameControl->GameState == GameStates::ShowField) return;
    const Vector3 ball = Flat(Ball::MainBall->transform()->position());
    if (Vector3::Distance(transform()->position(), ball) > KeepNearBall) {
        MoveTarget = ball;
        MoveTowardTarget();
    } else {
        RotateTowardPosition(ball);
    }
}

void Refery::UpdateState() {
    switch (PlayerState) {
        case PlayerStates::Idle:
            if (MoveDirection.sqrMagnitude() >= MinMoveSqr) StartState(PlayerStates::Run);
            break;
        case PlayerStates::Run: UpdateRun(); break;
        case PlayerStates::Celebrate:
            // The gesture ignores MoveDirection, so he stays in place for these 2 s even if the
            // ball rolls away, though within 15 units he still turns to it.
            if (StateWaitedFor(WhistleSeconds)) {
                StartState(PlayerStates::Idle);
                if (AnimController) AnimController->SetTrigger("EndState");
            }
            break;
        default: break;
    }
}

void Refery::UpdateRun() {
    TotalMovement += MoveDirection * RunSpeed;
    const float length = TotalMovement.magnitude();
    if (length > 0) {
        const Vector3 heading{TotalMovement.x / length, 0, TotalMovement.z / length};
        transform()->SetForward(Vector3::RotateTowards(transform()->forward(), heading,
                                                       RunTurnRadians * engine::Time::deltaTime, RunTurnMagnitude));
    }
    if (MoveDirection.sqrMagnitude() < MinMoveSqr) StartState(PlayerStates::Idle);
}

// Places the shadow after the frame's movement. The fixed height and identity rotation keep it
// level whatever he does.
void Refery::LateUpdate() {
    if (!PlayerShadow || engine::Application::isUnwatched) return;
    const Vector3 at = transform()->position();
    PlayerShadow->SetPosition({at.x, ShadowHeight, at.z});
    PlayerShadow->SetRotation(engine::Quaternion::identity());
}

void Refery::OnDestroy() {
    // The check keeps a referee destroyed late from clearing the pointer of one that has since
    // taken over.
    if (MainRefery == this) MainRefery = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
