// Building blocks for the sounds the game makes itself: a repeatable noise source, a
// state-variable filter, envelopes and peak normalising. Every sound is generated from these
// when first heard, so the repository holds no recorded audio.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class SynthKit {
public:
    static constexpr int SampleRate = 44100;
    static constexpr float TwoPi = 6.28318530718f;

    static int SampleCount(float seconds) { return int(seconds * float(SampleRate) + 0.5f); }
    static float TimeOf(int sample) { return float(sample) / float(SampleRate); }

    // White noise in [-1, 1], the same sequence for the same seed (the game's seeded random
    // draws are left alone).
    class Noise {
    public:
        explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
        float Next();

    private:
        uint32_t state_;
    };

    // A sine at a fixed pitch by rotating a phasor: no sin() per sample for long notes.
    class Oscillator {
    public:
        explicit Oscillator(float hz);
        float Next();  // this sample, then one step on

    private:
        double cos_ = 1, sin_ = 0, stepCos_, stepSin_;
    };

    // Chamberlin state-variable filter: one input, low, band and high outputs.
    class Filter {
    public:
        Filter(float cutoffHz, float damping);
        void Process(float in);
        float low = 0, band = 0, high = 0;

    private:
        float f_, q_;
    };

    // 0 -> 1 over `attack`, 1 -> 0 over the last `release` seconds of `length`.
    static float AttackRelease(float t, float length, float attack, float release);
    static float Decay(float t, float timeConstant);
    // Scales so that the loudest sample is `peak`.
    static void Normalise(std::vector<float>& samples, float peak);
    // Adds `source` into `into` from sample `at` on, growing nothing.
    static void MixInto(std::vector<float>& into, const std::vector<float>& source, int at, float gain);
    static engine::AudioClipPtr Clip(std::string name, std::vector<float> samples);
    // A clip of `sampleCount` samples that `make` synthesises when it is first needed.
    static engine::AudioClipPtr DeferredClip(std::string name, int sampleCount, std::function<std::vector<float>()> make);
};
