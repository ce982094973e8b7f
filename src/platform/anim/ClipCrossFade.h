// Plays one clip and fades in from the clip that played before: the shared core of the
// controller-driven animator and the legacy clip player.
#pragma once
#include "platform/anim/AnimationClip.h"

namespace engine {

class ClipCrossFade {
public:
    // The present clip becomes the one fading out; a fade of 0 cuts at once.
    void Start(const AnimationClip* clip, float speed, float fadeSeconds);
    void Stop();
    void Advance(float seconds);
    // False when there is nothing to pose (no clip started).
    bool Sample(Pose& out);

    float time() const { return current_.time; }
    // Share of the clip played: 1 at its end, above 1 for a loop played more than once.
    float normalizedTime() const;
    bool fading() const { return fadeElapsed_ < fade_; }
    float fadeWeight() const { return fading() ? fadeElapsed_ / fade_ : 1.0f; }

private:
    struct Track {
        const AnimationClip* clip = nullptr;
        float time = 0;
        float speed = 1;
    };
    Track current_, previous_;
    float fade_ = 0, fadeElapsed_ = 0;
    bool started_ = false;
    Pose fadingOut_;
};

}  // namespace engine
