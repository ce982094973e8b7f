// The match ball: speed cap, landing prediction and marker, holder glue, kick effects, contacts
// and the launch-velocity formulas the kicks use. It never decides possession itself.
#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
class Rigidbody;
class Collider;
class TrailRenderer;
class AudioSource;
struct Collision;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Player;

class Ball : public engine::Component {
public:
    Player* LastPlayer = nullptr;  // last to touch, kick or be handed the ball: decides restarts
    Player* Owner = nullptr;       // in possession; only the match controller and the kicker set it
    bool Lock = false;             // not read
    engine::Vector3 LockPosition;  // not read
    engine::Transform* Shadow = nullptr;
    engine::Quaternion ShadowInitQ;
    float LastSoundTime = 0;
    // What a contact sounds like: the ground (and boards, nets), a footballer, the goal frame.
    engine::AudioClipPtr BounceClip, TouchClip, PoleClip;
    float LandVelocity = 0;        // vertical speed on reaching y = 0 (negative = down)
    engine::Vector3 LandPosition;  // predicted landing point, y = 0
    engine::Vector3 HorVelocity;   // horizontal body velocity, refreshed each physics step
    float Velocity = 0;            // body speed, refreshed each physics step
    bool AttachEnable = false;     // glued to AttachPlayer
    engine::Vector3 AttachPoition;  // not read
    bool AttachByPhysics = false;   // recorded by the three-argument Attach; not read
    bool AttachVertical = false;    // recorded by the three-argument Attach; not read
    Player* AttachPlayer = nullptr;
    float Curve = 0;           // not read
    float CurveStartTime = 0;  // not read
    engine::GameObject* m_PowerParticle = nullptr;  // power-shot effect; inactive from the first frame
    bool Shot = false;                               // the trail is showing
    engine::TrailRenderer* ShotTrail = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static inline Ball* MainBall = nullptr;

    static constexpr float MaxHorizontalSpeed = 120.0f;
    static constexpr float MarkerLandVelocity = -10.0f;  // lofted balls coming down at least this fast
    static constexpr float MarkerHeight = 0.05f;
    static constexpr float ShadowHeight = 0.01f;
    static constexpr float TrailMinSpeed = 20.0f;
    static constexpr float PowerMinSpeed = 10.0f;
    static constexpr float LobHorizontalSpeed = 20.0f;
    static constexpr float StrideRollDegrees = -70.0f;
    static constexpr float TouchLiftReach = 1.0f;  // above a footballer's feet: the height he plays the ball at
    static constexpr float SoundDebounce = 0.3f;
    static constexpr float SoundMinSpeed = 3.0f;
    static constexpr float SoundVolumePerSpeed = 0.05f;
    static constexpr float ContactPitchBase = 0.85f, ContactPitchPerSpeed = 0.015f;
    static constexpr float PoleSlowMo = 0.5f;
    static constexpr float ParticleLifetime = 2.0f;
    static inline const engine::Vector3 HiddenMarker{0, -20, 0};

    engine::Rigidbody* Body() const { return body_; }
    engine::Collider* BallCollider() const { return collider_; }
    // Its volume follows the last contact that passed the debounce.
    engine::AudioSource* Audio() const { return audio_; }

    void Attach(Player* player, bool physic, bool vertical);
    void Attach(Player* player);
    void Dettach();

    // Landing point of the present free flight on the plane y = 0; also writes LandVelocity.
    engine::Vector3 CalculateLandingPosition();
    // Horizontal speed 20 toward Target; the rise covers half of what gravity takes in the flight.
    engine::Vector3 CalculateVelocityToLandOnPoint(engine::Vector3 Target) const;
    // Vertical speed V0 (> 0) and the horizontal speed that lands on Target's ground position.
    engine::Vector3 CalculateVelocityToLandOnPoint(engine::Vector3 Target, float V0) const;

    void CreateKickParticle();
    void CreateGoalParticle();
    void CreatePoleParticle();
    void EnableTrail();
    void EnablePowerParticle();
    void HidePowerParticle();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

private:
    void FollowHolder();
    void UpdateLandingMarker();
    void SwitchOffSpentEffects();
    void OnPlayerTouch(const engine::Collision& collision);
    void PlayContactSound(const engine::Collision& collision);
    void SpawnEffect(const std::string& templateName) const;
    bool IsKinematic() const;
    engine::Vector3 BodyVelocity() const;

    engine::Rigidbody* body_ = nullptr;
    engine::Collider* collider_ = nullptr;
    engine::AudioSource* audio_ = nullptr;
};

}  // namespace Varnel::Dorvalo::Gameplay
