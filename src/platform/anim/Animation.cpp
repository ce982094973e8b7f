// Legacy clip bookkeeping: which clip plays, since when, and the fade from the previous one.
#include "platform/anim/Animation.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void Animation::Begin(std::string_view clip, float fadeSeconds) {
    playing_ = clip;
    clipTime_ = 0;
    fadeSeconds_ = fadeSeconds;
    // The speed is read each frame, so a speed set after Play still applies.
    clip_ = AnimationClip::Find(clip);
    player_.Start(clip_, 1.0f, fadeSeconds);
}

void Animation::Play(std::string_view clip) {
    player_.Stop();
    Begin(clip, 0);
}

void Animation::CrossFade(std::string_view clip, float fadeSeconds) {
    if (playing_ == clip) return;
    Begin(clip, fadeSeconds);
}

void Animation::Stop() {
    playing_.clear();
    clip_ = nullptr;
    player_.Stop();
}

void Animation::Update() {
    const float step = Time::deltaTime * speed;
    clipTime_ += step;
    if (!clip_) return;
    player_.Advance(step);
    if (!applyPose) return;
    if (!skeletonSought_) {
        skeleton_ = gameObject()->GetComponent<Skeleton>();
        skeletonSought_ = true;
    }
    if (skeleton_ && player_.Sample(pose_)) skeleton_->Apply(pose_);
}

}  // namespace engine
