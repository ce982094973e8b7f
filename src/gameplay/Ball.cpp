// The match ball's own behaviour: readings and speed cap per physics step, holder glue and
// landing marker per frame, the flat shadow after the frame, contacts and launch formulas.
#include "gameplay/Ball.h"

#include <cmath>

#include "data/Content.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"

namespace Varnel::Dorvalo::Gameplay {

using engine::Vector3;

namespace {
Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

Player* FootballerOf(engine::GameObject* object) {
    for (engine::Transform* t = object->transform(); t; t = t->parent())
        if (auto* player = t->gameObject()->GetComponent<Player>()) return player;
    return nullptr;
}
}  // namespace

void Ball::Attach(Player* player, bool physic, bool vertical) {
    AttachPlayer = player;
    AttachByPhysics = physic;
    AttachEnable = true;
    AttachVertical = vertical;
    body_->SetKinematic(true);
}

void Ball::Attach(Player* player) {
    AttachEnable = true;
    AttachPlayer = player;
    body_->SetKinematic(true);
}

void Ball::Dettach() {
    AttachEnable = false;
    body_->SetKinematic(false);
}

Vector3 Ball::CalculateLandingPosition() {
    const Vector3 v = BodyVelocity();
    const Vector3 at = transform()->position();
    const float g = engine::Physics::gravity().y;
    // A centre below the ground plane would give the root of a negative number: it lands now.
    const float fall = std::fmax(0.0f, v.y * v.y - 2 * g * at.y);
    LandVelocity = -std::sqrt(fall);
    const float t = (LandVelocity - v.y) / g;
    return {at.x + t * v.x, 0, at.z + t * v.z};
}

Vector3 Ball::CalculateVelocityToLandOnPoint(Vector3 Target) const {
    const Vector3 d = Target - transform()->position();
    const Vector3 n = Horizontal(d).normalized();
    const float t = d.magnitude() / LobHorizontalSpeed;
    const float g = engine::Physics::gravity().y;
    return {LobHorizontalSpeed * n.x, std::fabs(-0.5f * g * t), LobHorizontalSpeed * n.z};
}

Vector3 Ball::CalculateVelocityToLandOnPoint(Vector3 Target, float V0) const {
    const Vector3 flat = Horizontal(Target - transform()->position());
    const float d = flat.magnitude();
    const Vector3 n = flat.normalized();
    const float flightTime = -2 * V0 / engine::Physics::gravity().y;
    const float s = d / flightTime;
    return {s * n.x, std::fabs(V0), s * n.z};
}

void Ball::SpawnEffect(const std::string& templateName) const {
    engine::Template effect = engine::Template::Named(templateName);
    if (!effect) return;
    if (engine::GameObject* copy = effect.Instantiate(transform()->position(), engine::Quaternion::identity()))
        engine::World::Destroy(copy, ParticleLifetime);
}

void Ball::CreateKickParticle() { SpawnEffect(m_Contents->BallKickParticle); }
void Ball::CreateGoalParticle() { SpawnEffect(m_Contents->BallGoalParticle); }
void Ball::CreatePoleParticle() { SpawnEffect(m_Contents->BallPoleParticle); }

void Ball::EnableTrail() {
    Shot = true;
    if (ShotTrail) ShotTrail->SetEnabled(true);
}

void Ball::EnablePowerParticle() {
    if (m_PowerParticle) m_PowerParticle->SetActive(true);
}

void Ball::HidePowerParticle() {
    if (m_PowerParticle) m_PowerParticle->SetActive(false);
}

bool Ball::IsKinematic() const { return body_->isKinematic(); }

Vector3 Ball::BodyVelocity() const { return body_->velocity(); }

void Ball::Awake() {
    MainBall = this;
    body_ = gameObject()->GetComponent<engine::Rigidbody>();
    collider_ = gameObject()->GetComponent<engine::Collider>();
    audio_ = gameObject()->GetComponent<engine::AudioSource>();
}

void Ball::Start() {
    Shadow = transform()->Find("Shadow");
    if (Shadow) ShadowInitQ = Shadow->rotation();
    if (engine::Transform* trail = transform()->Find("Trail"))
        ShotTrail = trail->gameObject()->GetComponent<engine::TrailRenderer>();
    HidePowerParticle();
}

void Ball::FixedUpdate() {
    const Vector3 v = BodyVelocity();
    Velocity = v.magnitude();
    HorVelocity = Horizontal(v);
    const float h = HorVelocity.magnitude();
    if (h > MaxHorizontalSpeed) {
        const float k = MaxHorizontalSpeed / h;
        body_->SetVelocity({v.x * k, v.y, v.z * k});
    }
}

void Ball::Update() {
    FollowHolder();
    UpdateLandingMarker();
    SwitchOffSpentEffects();
}

void Ball::FollowHolder() {
    if (!AttachEnable) return;
    transform()->SetPosition(AttachPlayer->BallBone->position());
    if (AttachPlayer->PlayerState != PlayerStates::Run && AttachPlayer->PlayerState != PlayerStates::Sprint) return;
    // Roll with the holder's stride.
    const Vector3 axis = Vector3::Cross(AttachPlayer->transform()->forward(), Vector3::up());
    const float degrees = StrideRollDegrees * AttachPlayer->TotalMovement.magnitude();
    transform()->SetRotation(engine::Quaternion::AngleAxis(degrees, axis) * transform()->rotation());
}

void Ball::UpdateLandingMarker() {
    engine::GameObject* marker = GameControl::GeneralGameControl ? GameControl::GeneralGameControl->LandPoint : nullptr;
    Vector3 markerAt = HiddenMarker;
    if (IsKinematic()) {
        LandPosition = Horizontal(transform()->position());
    } else {
        LandPosition = Horizontal(CalculateLandingPosition());
        if (LandVelocity <= MarkerLandVelocity && !Owner) markerAt = {LandPosition.x, MarkerHeight, LandPosition.z};
    }
    if (marker) marker->transform()->SetPosition(markerAt);
}

void Ball::SwitchOffSpentEffects() {
    const bool caughtOrSlow = IsKinematic();
    const float speed = BodyVelocity().magnitude();
    if (Shot && (caughtOrSlow || speed < TrailMinSpeed)) {
        if (ShotTrail) ShotTrail->SetEnabled(false);
        Shot = false;
    }
    if (m_PowerParticle && m_PowerParticle->activeSelf() && (caughtOrSlow || speed < PowerMinSpeed))
        HidePowerParticle();
}

void Ball::LateUpdate() {
    if (!Shadow) return;
    const Vector3 at = transform()->position();
    Shadow->SetRotation(ShadowInitQ);
    Shadow->SetPosition({at.x, ShadowHeight, at.z});
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    GameControl* match = GameControl::GeneralGameControl;
    if (match && match->GameState == GameStates::Play) {
        if (collision.gameObject->CompareTag(Tags::Player))
            OnPlayerTouch(collision);
        else if (collision.gameObject->CompareTag(Tags::Pole)) {
            CreatePoleParticle();
            match->StartSlowMo(PoleSlowMo);
        }
    }
    PlayContactSound(collision);
}

void Ball::OnPlayerTouch(const engine::Collision& collision) {
    Player* player = FootballerOf(collision.gameObject);
    if (!player) return;
    MatchStats::RecordTouch(*player);
    LastPlayer = player;
    player->PlayerTeam->LastBallPlayer = player;
    if (IsKinematic()) return;
    Vector3 v = BodyVelocity() * 1.01f;
    // A touch at foot height gives the ball a slight lift. Above his reach (a head or a shoulder)
    // it gives none: lifted at every touch, a slow ball would hop from head to head out of reach.
    if (transform()->position().y <= player->transform()->position().y + TouchLiftReach) v.y += 1;
    body_->SetVelocity(v);
}

void Ball::PlayContactSound(const engine::Collision& collision) {
    const float now = engine::Time::time;
    if (now <= LastSoundTime + SoundDebounce) return;
    LastSoundTime = now;
    const float speed = collision.relativeVelocity.magnitude();
    if (speed < SoundMinSpeed || !audio_) return;
    audio_->SetVolume(SoundVolumePerSpeed * speed);
    const engine::GameObject* other = collision.gameObject;
    const engine::AudioClipPtr& clip = other->CompareTag(Tags::Player) ? TouchClip
                                       : other->CompareTag(Tags::Pole) ? PoleClip
                                                                       : BounceClip;
    // Harder contacts ring a little higher.
    audio_->SetPitch(engine::Mathf::Clamp(ContactPitchBase + ContactPitchPerSpeed * speed, 0.8f, 1.25f));
    if (clip) audio_->PlayOneShot(clip);
}

void Ball::OnDestroy() {
    if (MainBall == this) MainBall = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
