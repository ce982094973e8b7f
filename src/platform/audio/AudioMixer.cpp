// Voice bookkeeping, resampling and the mix.
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate), limiterRecovery_(1 - std::exp(-1 / (LimiterRelease * float(std::max(sampleRate, 1))))) {
    slots_.reserve(128);  // room for a match's sources, so that one added in play (an effect's) allocates nothing
}

int AudioMixer::AddSource() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used) {
            slots_[i] = Slot{1, 1, true, AudioGroup::Effects};
            return int(i);
        }
    }
    slots_.push_back(Slot{1, 1, true});
    return int(slots_.size()) - 1;
}

bool AudioMixer::Valid(int source) const {
    return source >= 0 && size_t(source) < slots_.size() && slots_[size_t(source)].used;
}

void AudioMixer::RemoveSource(int source) {
    if (!Valid(source)) return;
    Stop(source);
    slots_[size_t(source)].used = false;
}

void AudioMixer::SetVolume(int source, float volume) {
    if (Valid(source)) slots_[size_t(source)].volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPitch(int source, float pitch) {
    if (Valid(source)) slots_[size_t(source)].pitch = std::max(pitch, 0.0f);
}

void AudioMixer::SetGroup(int source, AudioGroup group) {
    if (Valid(source)) slots_[size_t(source)].group = group;
}

void AudioMixer::SetGroupVolume(AudioGroup group, float volume) {
    groupVolume_[size_t(group)] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::PlayMain(int source, AudioClipPtr clip, bool loop) {
    if (!Valid(source)) return;
    for (Voice& v : voices_)
        if (v.clip && v.source == source && v.main) v = Voice{};
    Start(source, std::move(clip), 1, loop, true);
}

void AudioMixer::PlayOneShot(int source, AudioClipPtr clip, float volumeScale) {
    if (Valid(source)) Start(source, std::move(clip), std::max(volumeScale, 0.0f), false, false);
}

void AudioMixer::Start(int source, AudioClipPtr clip, float gain, bool loop, bool main) {
    if (!clip || !clip->playable()) return;
    Voice& v = FreeVoice();
    v = Voice{std::move(clip), source, 0, gain, loop, main, nextStart_++};
}

// A full pool gives up its oldest one-shot; music and other loops go last.
AudioMixer::Voice& AudioMixer::FreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (!v.clip) return v;
        const bool better = !oldest || (oldest->loop && !v.loop) ||
                            (oldest->loop == v.loop && v.started < oldest->started);
        if (better) oldest = &v;
    }
    return *oldest;
}

void AudioMixer::Stop(int source) {
    for (Voice& v : voices_)
        if (v.clip && v.source == source) v = Voice{};
}

bool AudioMixer::IsPlaying(int source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip && v.source == source; });
}

int AudioMixer::ActiveVoices() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

double AudioMixer::Step(const Voice& v) const {
    return double(v.clip->frequency()) / double(sampleRate_) * double(slots_[size_t(v.source)].pitch);
}

bool AudioMixer::Advance(Voice& v, double samples) {
    v.position += samples;
    const double length = double(v.clip->sampleCount());
    if (v.position < length) return true;
    if (v.loop) {
        v.position = std::fmod(v.position, length);
        return true;
    }
    v = Voice{};
    return false;
}

void AudioMixer::Render(float* stereo, int frames, float masterVolume) {
    std::fill(stereo, stereo + 2 * size_t(std::max(frames, 0)), 0.0f);
    const float master = std::clamp(masterVolume, 0.0f, 1.0f);
    for (Voice& v : voices_)
        if (v.clip) MixVoice(v, stereo, frames, master);
    Limit(stereo, frames);
}

// A peak limiter with no look-ahead: a frame that would pass the ceiling cuts the gain at once
// to just meet it, and the gain then comes back smoothly. A mix that stays under the ceiling
// passes untouched once the gain is back.
void AudioMixer::Limit(float* stereo, int frames) {
    for (int f = 0; f < frames; ++f) {
        float& left = stereo[2 * f];
        float& right = stereo[2 * f + 1];
        if (limiterGain_ < 1) {  // snapped home at the last step, which floats would never quite reach
            limiterGain_ += (1 - limiterGain_) * limiterRecovery_;
            if (limiterGain_ > 0.9999f) limiterGain_ = 1;
        }
        const float peak = std::max(std::fabs(left), std::fabs(right)) * limiterGain_;
        if (peak > Ceiling) limiterGain_ *= Ceiling / peak;
        left *= limiterGain_;
        right *= limiterGain_;
    }
}

void AudioMixer::MixVoice(Voice& v, float* stereo, int frames, float masterVolume) const {
    const double step = Step(v);
    const Slot& slot = slots_[size_t(v.source)];
    const float gain = v.gain * slot.volume * groupVolume_[size_t(slot.group)] * masterVolume;
    if (gain == 0.0f) {  // silent voices still move on, so they end on time
        Advance(v, step * frames);
        return;
    }
    const AudioClipPtr clip = v.clip;  // the voice may be freed at its last sample
    if (live_ && !clip->ready()) {  // held at its start until the worker has made it
        AudioClip::Prepare(clip);
        return;
    }
    const float* data = clip->samples().data();
    const size_t count = clip->samples().size();
    for (int f = 0; f < frames; ++f) {
        const size_t i = size_t(v.position);
        const float frac = float(v.position - double(i));
        const float next = i + 1 < count ? data[i + 1] : (v.loop ? data[0] : 0.0f);
        const float sample = (data[i] + (next - data[i]) * frac) * gain;
        stereo[2 * f] += sample;
        stereo[2 * f + 1] += sample;
        if (!Advance(v, step)) return;
    }
}

void AudioMixer::Skip(int64_t frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_)
        if (v.clip) Advance(v, Step(v) * double(frames));
}

}  // namespace engine
