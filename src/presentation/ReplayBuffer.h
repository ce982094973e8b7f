// The last seconds of a match as a fixed ring of samples: where the ball and every figure stood
// and what each figure's animation showed, taken at a steady rate of match time. Allocated once;
// recording a sample and reading one back never allocate.
#pragma once
#include <array>
#include <memory>

#include "platform/anim/ClipCrossFade.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::UI {

class ReplayBuffer {
public:
    static constexpr int MaxActors = 24;           // two elevens, the referee and room to spare
    static constexpr float SampleRate = 30;        // samples per second of match time
    static constexpr float Seconds = 10;           // 8 s shown, with room either side
    static constexpr int Capacity = int(SampleRate * Seconds);

    struct ActorPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::ClipCrossFade::Snapshot animation;
    };
    struct Sample {
        float time = 0;  // match time (scaled seconds)
        engine::Vector3 ballPosition;
        engine::Quaternion ballRotation;
        bool ballShot = false;  // a shot is on its way
        std::array<ActorPose, MaxActors> actors{};
    };

    ReplayBuffer();

    // The slot the next sample goes in; Commit() makes it the newest.
    Sample& Next() { return (*samples_)[size_t(next_)]; }
    void Commit();
    void Clear() { count_ = 0; }

    int count() const { return count_; }
    const Sample& Oldest() const { return At(0); }
    const Sample& Newest() const { return At(count_ - 1); }
    // 0 is the oldest kept sample.
    const Sample& At(int index) const;
    // The pair of samples around match time `t` and how far between them t lies (0..1).
    void Around(float t, const Sample*& before, const Sample*& after, float& blend) const;

    static constexpr size_t Bytes() { return sizeof(std::array<Sample, Capacity>); }

private:
    std::unique_ptr<std::array<Sample, Capacity>> samples_;
    int next_ = 0, count_ = 0;
};

}  // namespace Varnel::Dorvalo::UI
