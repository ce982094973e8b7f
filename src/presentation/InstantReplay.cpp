// Recording, holding the world and playing back the goal.
#include "presentation/InstantReplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "data/GameSettings.h"
#include "gameplay/Ball.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/Refery.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"

namespace Varnel::Dorvalo::UI {
namespace {

using engine::Quaternion;
using engine::Time;
using engine::Vector3;
using Gameplay::GameControl;
using Gameplay::GameStates;

// Records the match into a ring buffer and, after a goal, plays it back by moving the live objects
// themselves. Record steps through Recording, AfterGoal and Waiting; Begin then saves the live
// transforms and enters Broadcast, at which point Playing holds the world and PlayFrame drives
// each frame. PlayFrame advances the playhead, ApplyAt poses the actors from two samples, and
// PlaceCamera follows the ball ApplyAt has just placed. The second pass is Close, after which End
// puts the saved state back and clears the buffer for the next goal.
constexpr float BroadcastAngle = 32.0f, BroadcastDistance = 34.0f, BroadcastFieldOfView = 38.0f;
constexpr float CloseBehind = 8.0f, CloseHeight = 4.2f, CloseFieldOfView = 42.0f;
constexpr float SlowBefore = 0.3f, SlowAfter = 0.5f;  // around the shot .. the goal
constexpr size_t SavedTransformsReserve = 4096;
constexpr size_t TrailsReserve = 256;  // the footballers', the referee's and the ball's, about 100

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

engine::ClipCrossFade::Snapshot Between(const engine::ClipCrossFade::Snapshot& a,
                                        const engine::ClipCrossFade::Snapshot& b, float t) {
    // Across a change of clip there is nothing to blend: the nearer sample shows.
    if (a.clip != b.clip || a.fadingFrom != b.fadingFrom) return t < 0.5f ? a : b;
    // Fields not blended below come from the later sample.
    engine::ClipCrossFade::Snapshot s = b;
    s.time = engine::Mathf::Lerp(a.time, b.time, t);
    s.fadingFromTime = engine::Mathf::Lerp(a.fadingFromTime, b.fadingFromTime, t);
    s.weight = engine::Mathf::Lerp(a.weight, b.weight, t);
    return s;
}

}  // namespace

void InstantReplay::Awake() {
    // The hooks capture this object, and a later InstantReplay takes them over; OnDestroy clears
    // them only if they are still its own.
    current_ = this;
    engine::FrameLoop::Hooks& hooks = engine::FrameLoop::hooks();
    hooks.afterLateUpdate = [this] { Record(); };
    hooks.holdWorld = [this] { return Playing(); };
    hooks.heldFrame = [this] { PlayFrame(); };
}

void InstantReplay::OnDestroy() {
    if (current_ != this) return;
    current_ = nullptr;
    engine::FrameLoop::Hooks& hooks = engine::FrameLoop::hooks();
    hooks.afterLateUpdate = nullptr;
    hooks.holdWorld = nullptr;
    hooks.heldFrame = nullptr;
}

void InstantReplay::CollectActors() {
    const GameControl* match = GameControl::GeneralGameControl;
    // Nothing is set until all three exist; the count stays 0 and Record tries again on its next
    // call.
    if (!match || !Gameplay::Ball::MainBall || !Gameplay::Refery::MainRefery) return;
    actorCount_ = 0;
    auto add = [this](engine::GameObject* object) {
        if (!object || actorCount_ >= ReplayBuffer::MaxActors) return;
        // An actor's index here is also its index in each sample, so the order must not change
        // while samples are held.
        actors_[size_t(actorCount_++)] = {object->transform(), object->GetComponentInChildren<engine::Animator>(true)};
    };
    for (Gameplay::Player* player : match->AllPlayers)
        if (player) add(player->gameObject());
    add(Gameplay::Refery::MainRefery->gameObject());
    ball_ = Gameplay::Ball::MainBall->transform();
    if (engine::Camera* main = engine::Camera::main()) {
        lens_ = main;
        camera_ = main->transform();
    }
    saved_.reserve(SavedTransformsReserve);
    trails_.reserve(TrailsReserve);
    trailsShown_.reserve(TrailsReserve);
}

void InstantReplay::Record() {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!Enabled || !ScriptableObjects::GameSettings::Current().Replay || !match) return;
    if (actorCount_ == 0) CollectActors();
    if (actorCount_ == 0) return;
    switch (phase_) {
        case Phase::Recording:
            TakeSample();
            if (match->GameState == GameStates::Goal) {
                goalTime_ = Time::time;
                // Which goal it was is read from the ball's x as soon as the goal state appears;
                // the close camera stands at that end.
                goalSide_ = ball_->position().x < 0 ? -1.0f : 1.0f;
                phase_ = Phase::AfterGoal;
            }
            break;
        case Phase::AfterGoal:
            TakeSample();
            if (Time::time >= goalTime_ + AfterGoalSeconds) phase_ = Phase::Waiting;
            break;
        case Phase::Waiting:
            // No samples are taken while the celebration runs on. The replay begins once the state
            // changes, so the saved live state is the one play resumes from.
            if (match->GameState != GameStates::Goal) Begin();
            break;
        default: break;
    }
}

void InstantReplay::TakeSample() {
    // A negative lastSample_ lets the first sample through at once; otherwise frames closer than
    // one sample period are dropped.
    if (lastSample_ >= 0 && Time::time < lastSample_ + 1.0f / ReplayBuffer::SampleRate) return;
    lastSample_ = Time::time;
    ReplayBuffer::Sample& s = buffer_.Next();
    s.time = Time::time;
    s.ballPosition = ball_->position();
    s.ballRotation = ball_->rotation();
    s.ballShot = Gameplay::Ball::MainBall->Shot;
    for (int i = 0; i < actorCount_; ++i) {
        const Actor& actor = actors_[size_t(i)];
        ReplayBuffer::ActorPose& pose = s.actors[size_t(i)];
        pose.position = actor.root->position();
        pose.rotation = actor.root->rotation();
        pose.animation = actor.animator ? actor.animator->PlaybackSnapshot() : engine::ClipCrossFade::Snapshot{};
    }
    buffer_.Commit();
}

// The start of the last run of samples with a shot on its way before the goal.
float InstantReplay::FindShotTime() const {
    // Used when no shot was sampled. Otherwise, walking back from a goal at 100 past shot samples
    // from 99.6 down to 98.2, the first sample without a shot ends the walk and 98.2 is returned.
    float shot = goalTime_ - 1.0f;
    bool inShot = false;
    for (int i = buffer_.count() - 1; i >= 0; --i) {
        const ReplayBuffer::Sample& s = buffer_.At(i);
        if (s.time > goalTime_) continue;
        if (s.ballShot) {
            inShot = true;
            shot = s.time;
        } else if (inShot) {
            break;
        }
    }
    return shot;
}

void InstantReplay::Begin() {
    // Blending needs a sample on either side of the playhead.
    if (buffer_.count() < 2) {
        phase_ = Phase::Recording;
        return;
    }
    // Must come before ApplyAt, which overwrites the live poses.
    SaveLive();
    shotTime_ = FindShotTime();
    // A goal at 100 gives a start of 93.5, or the oldest sample if the buffer begins later.
    playhead_ = std::max(buffer_.Oldest().time, goalTime_ + AfterGoalSeconds - ShownSeconds);
    endTime_ = buffer_.Newest().time;
    focus_ = buffer_.Oldest().ballPosition;
    phase_ = Phase::Broadcast;
    skip_ = false;
    frames_ = 0;
    // Zero in lastFrameStart_ means no earlier held frame, so the wait before the first one is not
    // timed.
    frameSeconds_ = longestFrame_ = lastFrameStart_ = 0;
    ++played_;
    ApplyAt(playhead_);
    PlaceCamera(0);
    if (Badge) Badge->SetActive(true);
    // The heads-up display shows the live match (its minimap the kick-off): not over a replay.
    hud_ = GameControl::GeneralGameControl->m_MatchUI;
    hudShown_ = hud_ && hud_->activeSelf();
    if (hudShown_) hud_->SetActive(false);
    HideTrails();
}

void InstantReplay::End() {
    // By the time ShowTrails runs, the objects stand where their trails last left them.
    RestoreLive();
    if (Badge) Badge->SetActive(false);
    if (hudShown_) hud_->SetActive(true);
    ShowTrails();
    phase_ = Phase::Recording;
    buffer_.Clear();
    // Lets recording start on the next call, without waiting out a sample period.
    lastSample_ = -1;
    if (frames_ > 1) {
        // Written into a buffer of its own: the replay ends in play, where nothing should allocate.
        char line[160];
        // The frames counted have one gap fewer between them, hence the divisor and the check for
        // more than one.
        std::snprintf(line, sizeof line,
                      "Replay: %d frames, %f ms a frame on average, longest %f ms; buffer of %d samples, %zu KiB", frames_,
                      1000.0 * frameSeconds_ / (frames_ - 1), 1000.0 * longestFrame_, ReplayBuffer::Capacity,
                      ReplayBuffer::Bytes() / 1024);
        engine::Debug::Log(line);
    }
}

float InstantReplay::Speed() const {
    if (phase_ == Phase::Close) return CloseSpeed;
    // With the shot at 99 and the goal at 100, the playhead runs slow from 98.7 to 100.5: 1.8 s of
    // match shown in about 5.1 s.
    return playhead_ >= shotTime_ - SlowBefore && playhead_ <= goalTime_ + SlowAfter ? SlowSpeed : 1.0f;
}

void InstantReplay::PlayFrame() {
    // From one held frame to the next: the replay's work, the render and the swap.
    const double now = Now();
    if (lastFrameStart_ > 0) {
        frameSeconds_ += now - lastFrameStart_;
        longestFrame_ = std::max(longestFrame_, now - lastFrameStart_);
    }
    lastFrameStart_ = now;
    ++frames_;
    if (skip_ || engine::Input::AnyPressDown()) {
        End();
        return;
    }
    const float dt = Time::unscaledDeltaTime;
    playhead_ += dt * Speed();
    if (playhead_ >= endTime_) {
        if (phase_ == Phase::Close) {
            End();
            return;
        }
        // The first pass has reached its end: cut to the second angle, starting 1.2 s before the
        // shot.
        phase_ = Phase::Close;
        playhead_ = std::max(buffer_.Oldest().time, shotTime_ - CloseLeadSeconds);
        focus_ = buffer_.Oldest().ballPosition;
        ApplyAt(playhead_);
        PlaceCamera(0);
        return;
    }
    ApplyAt(playhead_);
    PlaceCamera(dt);
}

void InstantReplay::ApplyAt(float t) {
    const ReplayBuffer::Sample* a = nullptr;
    const ReplayBuffer::Sample* b = nullptr;
    float blend = 0;
    buffer_.Around(t, a, b, blend);
    ball_->SetPosition(Vector3::Lerp(a->ballPosition, b->ballPosition, blend));
    ball_->SetRotation(Quaternion::Slerp(a->ballRotation, b->ballRotation, blend));
    for (int i = 0; i < actorCount_; ++i) {
        const ReplayBuffer::ActorPose& from = a->actors[size_t(i)];
        const ReplayBuffer::ActorPose& to = b->actors[size_t(i)];
        const Actor& actor = actors_[size_t(i)];
        actor.root->SetPosition(Vector3::Lerp(from.position, to.position, blend));
        actor.root->SetRotation(Quaternion::Slerp(from.rotation, to.rotation, blend));
        if (actor.animator) actor.animator->ApplySnapshot(Between(from.animation, to.animation, blend));
    }
}

void InstantReplay::PlaceCamera(float dt) {
    if (!camera_ || !lens_) return;
    const Vector3 ball = ball_->position();
    // A dt of 0 marks a cut and jumps straight to the ball. Otherwise the focus closes part of the
    // gap, about 7% at 60 frames a second; the cap at 1 stops a long frame from overshooting.
    const float follow = dt > 0 ? std::min(1.0f, 4.0f * dt) : 1.0f;
    focus_ = Vector3::Lerp(focus_, Vector3(ball.x, 0, ball.z), follow);
    if (phase_ == Phase::Broadcast) {
        const float a = BroadcastAngle * engine::Mathf::Deg2Rad;
        // At 32 degrees and 34 away the camera is about 18 up and 28.8 back towards negative z.
        camera_->SetPosition(focus_ + Vector3(0, std::sin(a), -std::cos(a)) * BroadcastDistance);
        lens_->fieldOfView = BroadcastFieldOfView;
    } else {
        const Vector3 size = Gameplay::Court::MainCourt ? Gameplay::Court::MainCourt->FieldSize : Vector3(50, 0, 30);
        // FieldSize.x serves as the distance from the centre to the goal line: 50 puts the camera
        // at x 58 or -58. It takes up only 40% of the focus's sideways offset.
        camera_->SetPosition(Vector3(goalSide_ * (size.x + CloseBehind), CloseHeight, focus_.z * 0.4f));
        lens_->fieldOfView = CloseFieldOfView;
    }
    // Aiming halfway between the ground focus and the ball softens the tilt when the ball flies
    // high.
    camera_->LookAt(Vector3::Lerp(focus_, ball, 0.5f));
}

void InstantReplay::HideTrails() {
    trails_.clear();
    // The list gathers across these calls, so each must append to trails_ rather than replace it.
    for (int i = 0; i < actorCount_; ++i) actors_[size_t(i)].root->gameObject()->GetComponentsInChildren(trails_, true);
    ball_->gameObject()->GetComponentsInChildren(trails_, true);
    trailsShown_.assign(trails_.size(), false);
    for (size_t i = 0; i < trails_.size(); ++i) {
        // Trails that were already off stay off afterwards.
        trailsShown_[i] = trails_[i]->enabled();
        trails_[i]->SetEnabled(false);
    }
}

void InstantReplay::ShowTrails() {
    for (size_t i = 0; i < trails_.size(); ++i) trails_[i]->SetEnabled(trailsShown_[i]);
}

void InstantReplay::Save(engine::Transform* transform) {
    saved_.push_back({transform, transform->localPosition, transform->localScale, transform->localRotation});
    // Children are included because the animation can move bones below the root.
    for (engine::Transform* child : transform->children()) Save(child);
}

void InstantReplay::SaveLive() {
    saved_.clear();
    for (int i = 0; i < actorCount_; ++i) Save(actors_[size_t(i)].root);
    Save(ball_);
    if (camera_) Save(camera_);
    if (lens_) savedFieldOfView_ = lens_->fieldOfView;
}

void InstantReplay::RestoreLive() {
    for (const SavedTransform& s : saved_) {
        s.transform->localPosition = s.position;
        s.transform->localRotation = s.rotation;
        s.transform->localScale = s.scale;
    }
    if (lens_) lens_->fieldOfView = savedFieldOfView_;
}

}  // namespace Varnel::Dorvalo::UI
