// Clip construction and deferred samples.
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/core/BackgroundQueue.h"

namespace engine {

// Builds clips whose samples are either handed over ready or made later by a function, with the
// length known from the start in both cases.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), frequency_(frequency), sampleCount_(int(samples.size())), samples_(std::move(samples)) {}

// A negative count becomes 0. The lambda captures sampleCount_, which must therefore be
// initialised before samples_. With 100 declared, a maker returning 90 samples gets ten zeros
// added, and one returning 120 is cut to 100.
AudioClip::AudioClip(std::string name, int sampleCount, int frequency, SampleMaker make)
    : name_(std::move(name)),
      frequency_(frequency),
      sampleCount_(std::max(sampleCount, 0)),
      samples_([make = std::move(make), count = size_t(sampleCount_)] {
          std::vector<float> samples = make();
          samples.resize(count, 0.0f);  // the mix trusts the declared length
          return samples;
      }) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

AudioClipPtr AudioClip::CreateDeferred(std::string name, int sampleCount, int frequency, SampleMaker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, frequency, std::move(make));
}

// Queues the making of the samples on the synthesis queue ahead of use; a null clip is ignored.
void AudioClip::Prepare(const AudioClipPtr& clip) {
    if (clip) clip->samples_.MakeAhead(BackgroundQueue::Synthesis(), clip);
}

}  // namespace engine
