// A clip of keyframed skeleton poses authored in code: keys at times in seconds, each giving
// Euler angles (degrees) for the bones it moves and the hips' offset. Looping clips run from
// the last key back into the first over the rest of their length. Clips are registered by
// name so legacy clip players and controller graphs can find them.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Pose.h"

namespace engine {

class AnimationClip {
public:
    struct BoneAngles {
        HumanBone bone;
        Vector3 degrees;
    };
    struct Key {
        float time = 0;
        std::vector<BoneAngles> angles;  // bones not named keep their rest rotation
        Vector3 hipsOffset;
    };

    AnimationClip(std::string name, float length, bool loop, const std::vector<Key>& keys);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // The pose at `time` seconds: wrapped for loops, held at the ends otherwise. Between keys
    // the motion eases in and out, as a swinging limb slows at the end of its swing.
    void Sample(float time, Pose& out) const;

    static void Register(std::shared_ptr<const AnimationClip> clip);
    static const AnimationClip* Find(std::string_view name);  // nullptr when unknown

private:
    struct Frame {
        float time;
        Pose pose;
    };
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Frame> frames_;  // sorted by time, at least one
};

}  // namespace engine
