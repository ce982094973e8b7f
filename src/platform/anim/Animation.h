// Legacy clip player: plays named clips with a speed and cross-fades between them.
// The clip bodies (poses) are supplied by the figure that owns the component.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    void Play(std::string_view clip);
    void CrossFade(std::string_view clip, float fadeSeconds = 0.3f);
    void Stop() { playing_.clear(); }
    bool IsPlaying(std::string_view clip) const { return playing_ == clip; }
    const std::string& CurrentClip() const { return playing_; }
    float ClipTime() const { return clipTime_; }
    float FadeSeconds() const { return fadeSeconds_; }
    float speed = 1.0f;

    void Update() override;

private:
    std::string playing_;
    std::string previous_;
    float clipTime_ = 0;
    float fadeSeconds_ = 0;
};

}  // namespace engine
