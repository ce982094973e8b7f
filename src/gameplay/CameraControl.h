// The match camera: intro pan, held point shots, follow-ball, the goal view and the scorer
// close-up, with a yaw shake on top of every mode.
#pragma once
#include <string>
#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
class Camera;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Player;

class CameraControl : public engine::Component {
public:
    engine::Vector3 CameraPosition;
    engine::Vector3 CameraFinalPosition;
    float CameraMovementFactor = 0;
    engine::Vector3 CameraTarget;
    engine::Vector3 CameraFinalTarget;
    engine::Vector3 CameraOffset{0, 0.8f, -1};
    float CameraDistanceFactor = 1;  // written by the match controller per match state
    float CameraDistance = 15;
    float CameraFinalDistance = 15;
    float CameraHeightAngle = 50;  // degrees above the aim point
    float ShakeTimer = 0;
    float ShakeArc = 0;
    float ShakeRadius = 1;
    std::vector<engine::Transform*> CameraPoints;  // [0] start and [1] end of the intro pan
    float CameraLerp = 0;
    bool ReachedEndPoint = false;
    float CameraArc = 0;
    CameraStates CameraState = CameraStates::Free;
    float CameraSpeed = 1;
    static inline CameraControl* MainCameraControl = nullptr;
    engine::Camera* MyCamera = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;  // not read
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr float IntroPanSpeed = 0.05f;
    static constexpr float FollowFieldOfView = 40.0f;
    static constexpr float ScorerFieldOfView = 20.0f;
    static constexpr float ScorerDistance = 20.0f;
    static constexpr float LineMargin = 5.0f;

    // Held shot at camPoint1 for 1 / spd seconds; camPoint2 is accepted and not used.
    void StartPath(engine::Transform* camPoint1, engine::Transform* camPoint2, float spd);
    // By object names; does nothing unless both exist.
    void StartPath(const std::string& camPoint1, const std::string& camPoint2, float spd);
    void Start_ShowGoalPlayer();
    // A running stronger shake keeps its strength; the time is always replaced.
    void StartShake(float t, float r);
    // Bound by scenes that glide the camera; the match camera itself does not move for it.
    void StartCameraMove(engine::Transform* nextP, float spd) {}
    // Follow-ball placement at once, without easing: the pause screen's sliders show at once.
    void UpdateCamera();
    // The stored camera preferences (0..10 scales) as distance, height angle and movement.
    void SetSettings();
    // Follow-ball placement that follows only CameraMovementFactor of the ball's distance
    // from the pitch centre; only in FollowBall.
    void ManualUpdate();

    // Unit direction from the aim point to the camera for a height angle in degrees.
    static engine::Vector3 HeightDirection(float degrees);
    // The ball's ground position kept 5 m inside every line.
    engine::Vector3 ClampedBallTarget() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateIntroPan(float dt);
    void UpdateHeldShot(float dt);
    void FollowBall(engine::Vector3 d, float dt);
    void FollowScorer(engine::Vector3 d, float dt);
    const Player* Scorer() const;
    void ApplyShake(float envelope);
    void EaseFieldOfView(float target, float dt);
    void PlaceCamera(engine::Vector3 position, engine::Vector3 aim);
};

}  // namespace Varnel::Dorvalo::Gameplay
