// The referee: keeps near the ball, steers around footballers, watches play and makes the
// whistle gesture when the match controller stops or restarts play. He decides nothing.
#pragma once
#include <string_view>
#include <vector>

#include "data/ColorRGBA.h"
#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
class Animation;
class Animator;
class CharacterController;
class MeshRenderer;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Refery : public engine::Component {
public:
    engine::Vector3 MoveDirection;  // wanted running direction this frame
    engine::Vector3 MoveTarget;
    engine::Vector3 TotalMovement;  // velocity gathered this frame, units per second
    PlayerStates PlayerState = PlayerStates::Idle;  // Idle, Run or Celebrate
    engine::Animation* Anim = nullptr;              // legacy clips, used by StartAnimation only
    engine::Animator* AnimController = nullptr;     // "Running", "Refery", "EndState"
    float AnimTime = 0;                             // not read
    float StateStartTime = 0;
    engine::CharacterController* CharControl = nullptr;
    engine::MeshRenderer* BodyMesh = nullptr;  // material 0 is the shirt
    std::vector<ScriptableObjects::ColorRGBA> ClothColors;
    static inline Refery* MainRefery = nullptr;
    engine::Transform* PlayerShadow = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;  // not read
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;  // not read

    static constexpr float KeepNearBall = 15.0f;
    static constexpr float RunSpeed = 10.0f;
    static constexpr float Gravity = 10.0f;
    static constexpr float WhistleSeconds = 2.0f;
    static constexpr float AvoidRadius = 3.0f;
    static constexpr float AvoidTargetRadius = 1.0f;
    static constexpr float AvoidConeDegrees = 60.0f;
    static constexpr float AvoidTurnDegrees = 20.0f;
    static constexpr float ShadowHeight = 0.05f;

    void StartState(PlayerStates state);
    bool StateWaitedFor(float t) const;
    void StartAnimation(std::string_view anim, float ll, float spd);
    void MoveTowardTarget();
    void RotateTowardPosition(engine::Vector3 pos);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SteerTowardBall();
    void UpdateState();
    void UpdateRun();
    void AvoidFootballers();
};

}  // namespace Varnel::Dorvalo::Gameplay
