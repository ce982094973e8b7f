// Match camera modes, the shake and the held shots at named camera points.
#include "gameplay/CameraControl.h"

#include <cmath>

#include "data/DataStorage.h"
#include "data/GameSettings.h"
#include "gameplay/Ball.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/InputBindings.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace Varnel::Dorvalo::Gameplay {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float HeightKeySpeed = 20.0f;  // degrees per second
constexpr float MinHeightAngle = 20.0f;
constexpr float MaxHeightAngle = 80.0f;
constexpr float SwingSpeed = 0.2f;
constexpr float SwingDegrees = 30.0f;
constexpr float ShakeArcSpeed = 40.0f;
constexpr float ShakeEnvelopeCap = 0.5f;
constexpr float FollowEase = 5.0f;
constexpr float ScorerEase = 3.0f;
constexpr float FieldOfViewEase = 3.0f;
constexpr float ScorerAimHeight = 2.0f;
constexpr float CrossViewShare = 0.5f;  // how far toward the centre line a cross pulls the view
constexpr float StoredScale = 0.1f;     // stored preferences are tenths
constexpr float MinStoredDistance = 10.0f, StoredDistanceRange = 10.0f;
constexpr float MinStoredAngle = 25.0f, StoredAngleRange = 45.0f;
constexpr float ManualLengthShare = 0.9f;  // the manual follow keeps a little less along the length

// 0..10 preference as lowest + range x share, the share capped at 1.
float FromStored(int stored, float lowest, float range) {
    const float s = float(stored) * StoredScale;
    return s < 0 ? lowest : lowest + range * Mathf::Min(s, 1);
}
}  // namespace

Vector3 CameraControl::HeightDirection(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    return {0, std::sin(a), -std::cos(a)};
}

Vector3 CameraControl::ClampedBallTarget() const {
    Vector3 ball = Ball::MainBall->transform()->position();
    Vector3 size = Court::MainCourt->FieldSize;
    return {Mathf::Clamp(ball.x, LineMargin - size.x, size.x - LineMargin), 0,
            Mathf::Clamp(ball.z, LineMargin - size.z, size.z - LineMargin)};
}

void CameraControl::StartPath(engine::Transform* camPoint1, engine::Transform* /*camPoint2*/, float spd) {
    CameraSpeed = spd;
    CameraState = CameraStates::FollowPath;
    CameraLerp = 0;
    transform()->SetPosition(camPoint1->position());
    transform()->SetForward(camPoint1->forward());
    auto* pointCamera = camPoint1->gameObject()->GetComponent<engine::Camera>();
    if (pointCamera && MyCamera) MyCamera->fieldOfView = pointCamera->fieldOfView;
    ReachedEndPoint = false;
}

void CameraControl::StartPath(const std::string& camPoint1, const std::string& camPoint2, float spd) {
    engine::GameObject* first = engine::GameObject::Find(camPoint1);
    engine::GameObject* second = engine::GameObject::Find(camPoint2);
    if (first && second) StartPath(first->transform(), second->transform(), spd);
}

void CameraControl::Start_ShowGoalPlayer() { CameraState = CameraStates::FollowScorePlayer; }

void CameraControl::StartShake(float t, float r) {
    if (ShakeTimer == 0 || r > ShakeRadius) ShakeRadius = r;
    ShakeTimer = t;
}

void CameraControl::UpdateCamera() {
    const Vector3 d = HeightDirection(CameraHeightAngle);
    if (MyCamera) MyCamera->fieldOfView = FollowFieldOfView;
    CameraTarget = ClampedBallTarget();
    const Player* owner = Ball::MainBall->Owner;
    if (GameControl::GeneralGameControl->GameState == GameStates::Play && owner && owner->InCrossPosition)
        CameraTarget.z *= CrossViewShare;
    CameraFinalTarget = CameraTarget;
    CameraFinalPosition = CameraFinalTarget + d * CameraDistance;
    PlaceCamera(CameraFinalPosition, CameraFinalTarget);
}

void CameraControl::SetSettings() {
    if (!m_DataStorage) return;
    CameraDistance = FromStored(m_DataStorage->CameraDistance, MinStoredDistance, StoredDistanceRange);
    CameraHeightAngle = FromStored(m_DataStorage->CameraAngle, MinStoredAngle, StoredAngleRange);
    CameraMovementFactor = float(m_DataStorage->CameraMovement) * StoredScale;
}

void CameraControl::ManualUpdate() {
    if (CameraState != CameraStates::FollowBall) return;
    const Vector3 ball = Ball::MainBall->transform()->position();
    CameraTarget = CameraFinalTarget = {ball.x, 0, ball.z};
    const Vector3 unscaled = CameraFinalTarget + CameraOffset * CameraDistance;
    CameraPosition = {unscaled.x * CameraMovementFactor * ManualLengthShare, unscaled.y * CameraMovementFactor,
                      unscaled.z * CameraMovementFactor};
    CameraFinalDistance = CameraDistanceFactor * CameraDistance;
    CameraFinalPosition = CameraPosition;
    transform()->SetPosition(CameraPosition);
    const Vector3 aim = Vector3::Normalize(CameraFinalTarget - CameraPosition);
    if (aim != Vector3::zero()) transform()->SetForward(aim);
}

void CameraControl::Awake() {
    MainCameraControl = this;
    MyCamera = gameObject()->GetComponent<engine::Camera>();
}

void CameraControl::Start() {
    CameraOffset = {0, 0.7f, -0.6f};
    CameraDistance = 30;
    CameraMovementFactor = 0.6f;
    CameraHeightAngle = 40;
    CameraState = CameraStates::ShowStartline;
    // A camera the player chose in the settings replaces the opening one.
    if (ScriptableObjects::GameSettings::Current().CameraAngle >= 0) SetSettings();
}

void CameraControl::Update() {
    const float dt = engine::Time::deltaTime;
    if (InputBindings::Held(InputAction::CameraUp))
        CameraHeightAngle += HeightKeySpeed * dt;
    else if (InputBindings::Held(InputAction::CameraDown))
        CameraHeightAngle -= HeightKeySpeed * dt;
    CameraHeightAngle = Mathf::Clamp(CameraHeightAngle, MinHeightAngle, MaxHeightAngle);
    CameraOffset = HeightDirection(CameraHeightAngle);

    switch (CameraState) {
        case CameraStates::Swing:
            CameraArc += SwingSpeed * dt;
            transform()->SetRotation(Quaternion::Euler(0, SwingDegrees * std::sin(CameraArc), 0));
            break;
        case CameraStates::FollowPath: UpdateHeldShot(dt); break;
        case CameraStates::ShowStartline: UpdateIntroPan(dt); break;
        default: break;
    }
}

void CameraControl::UpdateHeldShot(float dt) {
    CameraLerp += CameraSpeed * dt;
    if (CameraLerp >= 1) {
        CameraLerp = 1;
        ReachedEndPoint = true;
    }
}

void CameraControl::UpdateIntroPan(float dt) {
    CameraSpeed = IntroPanSpeed;
    UpdateHeldShot(dt);
    if (CameraPoints.size() < 2) return;
    const engine::Transform* from = CameraPoints[0];
    const engine::Transform* to = CameraPoints[1];
    float t = Mathf::Clamp01(CameraLerp);
    transform()->SetPosition(Vector3::Lerp(from->position(), to->position(), t));
    transform()->SetRotation(Quaternion::Lerp(from->rotation(), to->rotation(), t));
}

void CameraControl::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    ShakeTimer -= dt;
    ShakeArc += ShakeArcSpeed * dt;
    float envelope = 0;
    if (ShakeTimer <= 0)
        ShakeTimer = 0;
    else
        envelope = Mathf::Min(ShakeTimer, ShakeEnvelopeCap);

    const Vector3 d = HeightDirection(CameraHeightAngle);
    if (CameraState == CameraStates::FollowBall)
        FollowBall(d, dt);
    else if (CameraState == CameraStates::FollowScorePlayer)
        FollowScorer(d, dt);
    ApplyShake(envelope);
}

void CameraControl::FollowBall(Vector3 d, float dt) {
    EaseFieldOfView(FollowFieldOfView, dt);
    CameraTarget = ClampedBallTarget();
    CameraFinalTarget += (CameraTarget - CameraFinalTarget) * (FollowEase * dt);
    CameraFinalPosition = CameraFinalTarget + d * CameraDistance;
    PlaceCamera(CameraFinalPosition, CameraFinalTarget);
}

// After a goal the conceding team owns the restart, so the scorer is the other team's last toucher.
const Player* CameraControl::Scorer() const {
    const TeamControl* owner = GameControl::GeneralGameControl->OwnerTeam;
    return owner && owner->OtherTeam ? owner->OtherTeam->LastBallPlayer : nullptr;
}

void CameraControl::FollowScorer(Vector3 d, float dt) {
    const Player* scorer = Scorer();
    if (!scorer) return;  // an own goal by a side whose opponents never touched the ball: hold the view
    EaseFieldOfView(ScorerFieldOfView, dt);
    Vector3 at = scorer->transform()->position();
    CameraTarget = {at.x, ScorerAimHeight, at.z};
    CameraFinalTarget += (CameraTarget - CameraFinalTarget) * (ScorerEase * dt);
    CameraFinalPosition = CameraFinalTarget + d * ScorerDistance;
    PlaceCamera(CameraFinalPosition, CameraTarget);
}

void CameraControl::ApplyShake(float envelope) {
    float yaw = std::cos(ShakeArc) * envelope * ShakeTimer * ShakeRadius;
    if (yaw != 0) transform()->SetRotation(transform()->rotation() * Quaternion::Euler(0, yaw, 0));
}

void CameraControl::EaseFieldOfView(float target, float dt) {
    if (MyCamera) MyCamera->fieldOfView += (target - MyCamera->fieldOfView) * (FieldOfViewEase * dt);
}

void CameraControl::PlaceCamera(Vector3 position, Vector3 aim) {
    transform()->SetPosition(position);
    transform()->LookAt(aim);
}

void CameraControl::OnDestroy() {
    if (MainCameraControl == this) MainCameraControl = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
