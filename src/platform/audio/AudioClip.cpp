// Clip construction and deferred samples.
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/core/BackgroundQueue.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency), sampleCount_(int(samples_.size())) {
    std::call_once(made_, [] {});
    ready_ = true;
}

AudioClip::AudioClip(std::string name, int sampleCount, int frequency, SampleMaker make)
    : name_(std::move(name)), frequency_(frequency), sampleCount_(std::max(sampleCount, 0)), make_(std::move(make)) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

AudioClipPtr AudioClip::CreateDeferred(std::string name, int sampleCount, int frequency, SampleMaker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, frequency, std::move(make));
}

void AudioClip::Make() const {
    std::call_once(made_, [this] {
        samples_ = make_();
        samples_.resize(size_t(sampleCount_), 0.0f);  // the mix trusts the declared length
        make_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
}

const std::vector<float>& AudioClip::samples() const {
    if (!ready()) Make();
    return samples_;
}

void AudioClip::Prepare(const AudioClipPtr& clip) {
    if (!clip || clip->ready() || clip->queued_.exchange(true)) return;
    BackgroundQueue::Synthesis().Add([clip] { clip->Make(); });  // keeps the clip alive until made
}

}  // namespace engine
