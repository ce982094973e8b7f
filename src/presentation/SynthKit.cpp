// Noise, filter, envelopes.
#include "presentation/SynthKit.h"

#include <algorithm>
#include <cmath>

// Makes sound samples one at a time and shapes, mixes and wraps them into clips at SampleRate. The
// noise, oscillator and filter carry state between calls, so each must be stepped once per sample,
// in order. The envelopes depend only on their arguments.
float SynthKit::Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

SynthKit::Oscillator::Oscillator(float hz)
    : stepCos_(std::cos(double(TwoPi) * hz / SampleRate)), stepSin_(std::sin(double(TwoPi) * hz / SampleRate)) {}

float SynthKit::Oscillator::Next() {
    const float out = float(sin_);
    // Turns the (cos, sin) pair by one sample's angle; the new cosine waits in c because the sine
    // line still needs the old one.
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
    return out;
}

SynthKit::Filter::Filter(float cutoffHz, float damping)
    : f_(2.0f * std::sin(3.14159265f * cutoffHz / float(SampleRate))), q_(damping) {}

void SynthKit::Filter::Process(float in) {
    // The order matters: low uses the previous band, high the new low, and band the new high.
    low += f_ * band;
    high = in - low - q_ * band;
    band += f_ * high;
}

float SynthKit::AttackRelease(float t, float length, float attack, float release) {
    if (t < 0 || t >= length) return 0;
    float gain = 1;
    if (attack > 0 && t < attack) gain = t / attack;
    // The smaller ramp wins where they overlap: length 1, both ramps 0.8, t 0.6 gives min(0.75,
    // 0.5) = 0.5.
    if (release > 0 && t > length - release) gain = std::min(gain, (length - t) / release);
    return gain;
}

float SynthKit::Decay(float t, float timeConstant) { return t < 0 ? 0 : std::exp(-t / timeConstant); }

void SynthKit::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is, avoiding a division by zero.
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

void SynthKit::MixInto(std::vector<float>& into, const std::vector<float>& source, int at, float gain) {
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t j = size_t(at) + i;
        // The target never grows; a source running past its end is cut off.
        if (j >= into.size()) return;
        into[j] += source[i] * gain;
    }
}

engine::AudioClipPtr SynthKit::Clip(std::string name, std::vector<float> samples) {
    return engine::AudioClip::Create(std::move(name), std::move(samples), SampleRate);
}

engine::AudioClipPtr SynthKit::DeferredClip(std::string name, int sampleCount, std::function<std::vector<float>()> make) {
    return engine::AudioClip::CreateDeferred(std::move(name), sampleCount, SampleRate, std::move(make));
}
