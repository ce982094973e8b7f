// Keyframe sampling and the clip registry.
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns authored keys into time-sorted frames of whole poses, blends between them on request, and
// keeps the list through which clips are found by name. The constructor sets up what Sample relies
// on: a length above zero and at least one frame, with times inside the length. Register and Find
// share this list, and pointers from Find outlive a replacement because the old clip moves to
// Retired.
std::vector<std::shared_ptr<const AnimationClip>>& Registry() {
    static std::vector<std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

// Replaced clips stay alive: controller graphs and players hold plain pointers to them.
std::vector<std::shared_ptr<const AnimationClip>>& Retired() {
    static std::vector<std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

// Maps 0 to 0 and 1 to 1 with no slope at either end; 0.25 gives about 0.16.
float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop, const std::vector<Key>& keys)
    : name_(std::move(name)), length_(length > 0 ? length : 0.001f), loop_(loop) {
    for (const Key& key : keys) {
        Frame frame{std::clamp(key.time, 0.0f, length_), {}};
        for (const BoneAngles& a : key.angles) frame.pose[a.bone] = Quaternion::Euler(a.degrees);
        frame.pose.hipsOffset = key.hipsOffset;
        frames_.push_back(frame);
    }
    // Sample indexes the frames without checking for none, so an empty key list gets one default
    // pose.
    if (frames_.empty()) frames_.push_back({0, {}});
    // Stable, so keys with equal times keep their authored order and the last of them is the one
    // Sample blends from.
    std::stable_sort(frames_.begin(), frames_.end(), [](const Frame& a, const Frame& b) { return a.time < b.time; });
}

void AnimationClip::Sample(float time, Pose& out) const {
    float t = loop_ ? std::fmod(time, length_) : std::clamp(time, 0.0f, length_);
    // fmod keeps the sign: -0.25 in a one second loop becomes 0.75.
    if (t < 0) t += length_;
    const size_t count = frames_.size();
    // The key at or before t; before the first key a loop comes from its last key.
    size_t next = 0;
    while (next < count && frames_[next].time <= t) ++next;
    const bool wraps = loop_ && (next == 0 || next == count);
    if (!wraps && (next == 0 || next == count)) {
        out = frames_[next == 0 ? 0 : count - 1].pose;
        return;
    }
    const Frame& a = wraps ? frames_[count - 1] : frames_[next - 1];
    const Frame& b = wraps ? frames_[0] : frames_[next];
    float span = b.time - a.time;
    float into = t - a.time;
    // Across the seam both distances need a length added. With length 1, keys at 0.2 and 0.8 and t
    // = 0.1, span is -0.6 + 1 = 0.4 and into is -0.7 + 1 = 0.3, three quarters of the way.
    if (wraps) {
        span += length_;
        if (into < 0) into += length_;
    }
    Pose::Blend(a.pose, b.pose, span > 0 ? Ease(into / span) : 1.0f, out);
}

void AnimationClip::Register(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& known : Registry()) {
        if (known->name() == clip->name()) {
            Retired().push_back(std::move(known));
            // Takes over the old clip's place, so a name occurs only once in the registry.
            known = std::move(clip);
            return;
        }
    }
    Registry().push_back(std::move(clip));
}

const AnimationClip* AnimationClip::Find(std::string_view name) {
    for (const auto& clip : Registry())
        if (clip->name() == name) return clip.get();
    return nullptr;
}

}  // namespace engine
