// A sound in memory: mono float PCM at its own sample rate. Immutable once made, and shared
// by pointer so that a voice keeps its clip alive after the owner that played it is gone.
// A deferred clip knows its length at once and computes its samples when first needed, so that
// sounds nobody hears cost nothing and the start never waits for sound synthesis.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MadeOnce.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Samples in [-1, 1]; frequency in Hz (a clip with no samples or no rate plays nothing).
    static AudioClipPtr Create(std::string name, std::vector<float> samples, int frequency);
    // `make` returns `sampleCount` samples; it runs once, on the thread that first needs them
    // or on the background worker (Prepare).
    using SampleMaker = std::function<std::vector<float>()>;
    static AudioClipPtr CreateDeferred(std::string name, int sampleCount, int frequency, SampleMaker make);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    // Made now, on this thread, if they are not yet.
    const std::vector<float>& samples() const { return samples_.Get(); }
    int sampleCount() const { return sampleCount_; }
    float length() const { return frequency_ > 0 ? float(sampleCount_) / float(frequency_) : 0.0f; }
    bool playable() const { return frequency_ > 0 && sampleCount_ > 0; }

    bool ready() const { return samples_.ready(); }
    // Queues the samples for the background worker, once; for a mix that must not wait.
    static void Prepare(const AudioClipPtr& clip);

    AudioClip(std::string name, std::vector<float> samples, int frequency);
    AudioClip(std::string name, int sampleCount, int frequency, SampleMaker make);

private:
    std::string name_;
    int frequency_;
    int sampleCount_;
    MadeOnce<std::vector<float>> samples_;
};

}  // namespace engine
