// Cross-fading between two clips.
#include "platform/anim/ClipCrossFade.h"

namespace engine {

// Runs two tracks side by side: the present clip and the one it replaced. Starting a clip moves
// the present track, with its time and speed, to the fading side, so it plays on from where it
// was; a clip already fading out is dropped. Advancing moves both clocks while the fade lasts, and
// sampling blends the two poses by the elapsed share.
void ClipCrossFade::Start(const AnimationClip* clip, float speed, float fadeSeconds) {
    previous_ = current_;
    current_ = {clip, 0, speed};
    // The first clip has nothing to fade from and cuts in, so started_ must be read before it is
    // set below. Negative fades count as 0.
    fade_ = started_ ? (fadeSeconds > 0 ? fadeSeconds : 0) : 0;
    fadeElapsed_ = 0;
    started_ = true;
}

void ClipCrossFade::Stop() {
    *this = ClipCrossFade{};
}

void ClipCrossFade::Advance(float seconds) {
    current_.time += seconds * current_.speed;
    if (fading()) {
        previous_.time += seconds * previous_.speed;
        fadeElapsed_ += seconds;
    }
}

ClipCrossFade::Snapshot ClipCrossFade::snapshot() const {
    const bool fade = fading();
    return {current_.clip, current_.time, fade ? previous_.clip : nullptr, fade ? previous_.time : 0,
            fadeWeight(), started_};
}

bool ClipCrossFade::Sample(const Snapshot& s, Pose& out, Pose& scratch) {
    if (!s.started) return false;
    if (s.clip)
        s.clip->Sample(s.time, out);
    else
        out = Pose{};
    // Full weight leaves nothing of the old clip to see, so scratch is left untouched.
    if (s.weight >= 1) return true;
    if (s.fadingFrom)
        s.fadingFrom->Sample(s.fadingFromTime, scratch);
    else
        scratch = Pose{};
    Pose::Blend(scratch, out, s.weight, out);
    return true;
}

float ClipCrossFade::normalizedTime() const {
    return current_.clip ? current_.time / current_.clip->length() : current_.time;
}

bool ClipCrossFade::Sample(Pose& out) {
    if (!started_) return false;
    if (current_.clip)
        current_.clip->Sample(current_.time, out);
    else
        out = Pose{};
    if (!fading()) return true;
    if (previous_.clip)
        previous_.clip->Sample(previous_.time, fadingOut_);
    else
        fadingOut_ = Pose{};
    // With 0.05 s of a 0.2 s fade elapsed the weight is 0.25: a quarter of the way from the old
    // pose to the new.
    Pose::Blend(fadingOut_, out, fadeWeight(), out);
    return true;
}

}  // namespace engine
