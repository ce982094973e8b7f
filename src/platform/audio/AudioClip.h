// A sound in memory: mono float PCM at its own sample rate. Immutable once made, and shared
// by pointer so that a voice keeps its clip alive after the owner that played it is gone.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Samples in [-1, 1]; frequency in Hz (a clip with no samples or no rate plays nothing).
    static AudioClipPtr Create(std::string name, std::vector<float> samples, int frequency);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleCount() const { return int(samples_.size()); }
    float length() const { return frequency_ > 0 ? float(samples_.size()) / float(frequency_) : 0.0f; }
    bool playable() const { return frequency_ > 0 && !samples_.empty(); }

    AudioClip(std::string name, std::vector<float> samples, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency) {}

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

}  // namespace engine
