// Plays one clip and fades in from the clip that played before: the shared core of the
// controller-driven animator and the legacy clip player.
#pragma once
#include "platform/anim/AnimationClip.h"

namespace engine {

class ClipCrossFade {
public:
    // Enough to pose the figure again as it was: both clips, their times and the fade's weight.
    struct Snapshot {
        const AnimationClip* clip = nullptr;
        float time = 0;
        const AnimationClip* fadingFrom = nullptr;
        float fadingFromTime = 0;
        float weight = 1;  // of `clip`; 1 when no fade runs
        bool started = false;
    };
    Snapshot snapshot() const;
    // The pose a snapshot stands for; false when it holds nothing to pose.
    static bool Sample(const Snapshot& snapshot, Pose& out, Pose& scratch);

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
