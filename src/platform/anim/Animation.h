// Legacy clip player: plays named clips with a speed and cross-fades between them. Clips are
// looked up by name among the registered AnimationClips; when the object has a Skeleton and
// applyPose is set, the playing clip poses it each frame.
#pragma once
#include <string>
#include <string_view>

#include "platform/anim/ClipCrossFade.h"
#include "platform/core/Component.h"

namespace engine {

class Skeleton;

class Animation : public Component {
public:
    void Play(std::string_view clip);
    void CrossFade(std::string_view clip, float fadeSeconds = 0.3f);
    void Stop();
    bool IsPlaying(std::string_view clip) const { return playing_ == clip; }
    const std::string& CurrentClip() const { return playing_; }
    float ClipTime() const { return clipTime_; }
    float FadeSeconds() const { return fadeSeconds_; }
    float speed = 1.0f;
    bool applyPose = true;

    void Update() override;

private:
    void Begin(std::string_view clip, float fadeSeconds);
    std::string playing_;
    float clipTime_ = 0;
    float fadeSeconds_ = 0;
    const AnimationClip* clip_ = nullptr;  // unknown names pose nothing
    ClipCrossFade player_;
    Skeleton* skeleton_ = nullptr;
    bool skeletonSought_ = false;
    Pose pose_;
};

}  // namespace engine
