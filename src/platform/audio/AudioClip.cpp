// Clip construction.
#include "platform/audio/AudioClip.h"

namespace engine {

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

}  // namespace engine
