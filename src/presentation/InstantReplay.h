// The instant replay of each goal. While the match plays, every figure, the ball and the
// figures' animations are sampled into a fixed ring (ReplayBuffer). When the goal celebration
// ends, the world is held still (FrameLoop's held frames) and the last eight seconds play again:
// first from the broadcast camera, slowed around the shot, then closer, from behind the goal.
// A "replay" badge shows; any key, pad button or click skips it. The live transforms and the
// camera are put back exactly as they were, so the match goes on as it would have.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "presentation/ReplayBuffer.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class InstantReplay : public engine::Component {
public:
    // Off unless the game turns it on (the setting); tests and simulations choose.
    static inline bool Enabled = false;
    engine::GameObject* Badge = nullptr;  // the overlay shown while a replay plays

    static constexpr float ShownSeconds = 8.0f;     // of match time, up to the end of the replay
    static constexpr float AfterGoalSeconds = 1.5f;  // of that, after the ball went in
    static constexpr float SlowSpeed = 0.35f;       // around the shot, first angle
    static constexpr float CloseSpeed = 0.5f;       // second angle
    static constexpr float CloseLeadSeconds = 1.2f;  // the second angle starts this long before the shot

    static InstantReplay* Current() { return current_; }
    static int ReplaysPlayed() { return played_; }
    bool Playing() const { return phase_ == Phase::Broadcast || phase_ == Phase::Close; }
    bool CloseAngle() const { return phase_ == Phase::Close; }
    void Skip() { skip_ = true; }

    void Awake() override;
    void OnDestroy() override;

private:
    enum class Phase { Recording, AfterGoal, Waiting, Broadcast, Close };
    struct Actor {
        engine::Transform* root = nullptr;
        engine::Animator* animator = nullptr;
    };
    struct SavedTransform {
        engine::Transform* transform;
        engine::Vector3 position, scale;
        engine::Quaternion rotation;
    };

    void Record();
    void PlayFrame();
    void CollectActors();
    void TakeSample();
    float FindShotTime() const;
    void Begin();
    void End();
    void SaveLive();
    void Save(engine::Transform* transform);
    void RestoreLive();
    void HideTrails();
    void ShowTrails();
    void ApplyAt(float t);
    void PlaceCamera(float dt);
    float Speed() const;

    ReplayBuffer buffer_;
    std::array<Actor, ReplayBuffer::MaxActors> actors_{};
    int actorCount_ = 0;
    engine::Transform* ball_ = nullptr;
    engine::Transform* camera_ = nullptr;
    engine::Camera* lens_ = nullptr;
    std::vector<SavedTransform> saved_;  // reserved when the actors are found
    // Trails draw from their live points to the object: hidden while it is moved about.
    std::vector<engine::TrailRenderer*> trails_;
    std::vector<bool> trailsShown_;
    float savedFieldOfView_ = 60;
    engine::GameObject* hud_ = nullptr;
    bool hudShown_ = false;
    Phase phase_ = Phase::Recording;
    float goalTime_ = 0, shotTime_ = 0, playhead_ = 0, endTime_ = 0, lastSample_ = -1;
    float goalSide_ = 1;  // the sign of x of the goal scored in
    engine::Vector3 focus_;
    bool skip_ = false;
    // Frame times while playing, for the log line at the end of each replay.
    double frameSeconds_ = 0, longestFrame_ = 0, lastFrameStart_ = 0;
    int frames_ = 0;
    static inline InstantReplay* current_ = nullptr;
    static inline int played_ = 0;
};

}  // namespace Varnel::Dorvalo::UI
