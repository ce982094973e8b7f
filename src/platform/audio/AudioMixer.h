// Sums the playing voices into interleaved stereo float frames. Each audio source owns a slot
// whose volume and pitch apply live to all of its voices, so changing a source's pitch also
// bends one-shots that are still sounding on it. Voices resample their clip by linear
// interpolation: pitch 2 plays a clip in half the time. Clips peak at 0.8, so two loud ones at
// once would pass full scale: a limiter on the master bus turns the whole mix down for a moment
// instead of clipping it. Runs on the main thread only (deferred
// clips may be made on a worker, see AudioClip).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// Each source belongs to a group whose volume the player sets: music or effects.
enum class AudioGroup : uint8_t { Effects, Music, Count };

class AudioMixer {
public:
    static constexpr int MaxVoices = 64;
    // The loudest the mix ever leaves the mixer: a little under full scale.
    static constexpr float Ceiling = 0.9f;
    // How long the limiter takes to give back about two thirds of a cut, in seconds.
    static constexpr float LimiterRelease = 0.15f;

    explicit AudioMixer(int sampleRate);
    int sampleRate() const { return sampleRate_; }

    // A slot for one source's volume and pitch; RemoveSource stops its voices.
    int AddSource();
    void RemoveSource(int source);
    void SetVolume(int source, float volume);  // clamped to 0..1
    void SetPitch(int source, float pitch);    // negative counts as 0 (the voice holds still)
    void SetGroup(int source, AudioGroup group);
    void SetGroupVolume(AudioGroup group, float volume);  // clamped to 0..1
    float GroupVolume(AudioGroup group) const { return groupVolume_[size_t(group)]; }

    // The source's main voice: replaces the one it had. One-shots add a voice each and overlap.
    void PlayMain(int source, AudioClipPtr clip, bool loop);
    void PlayOneShot(int source, AudioClipPtr clip, float volumeScale);
    void Stop(int source);  // main voice and one-shots
    bool IsPlaying(int source) const;
    int ActiveVoices() const;

    // Mixes `frames` stereo frames into `stereo` (2 x frames floats, overwritten), scaled by
    // masterVolume (clamped to 0..1) and limited to the ceiling.
    void Render(float* stereo, int frames, float masterVolume);
    // Advances every voice by `frames` without mixing: the clock of a run with no device.
    void Skip(int64_t frames);
    // A live mix feeds a device and must never wait: a voice whose clip is still being made
    // holds silent at its start until the clip is ready. Otherwise the clip is made at once.
    void SetLive(bool live) { live_ = live; }

private:
    struct Slot {
        float volume = 1;
        float pitch = 1;
        bool used = false;
        AudioGroup group = AudioGroup::Effects;
    };
    struct Voice {
        AudioClipPtr clip;  // empty: the voice is free
        int source = -1;
        double position = 0;  // in clip samples
        float gain = 1;
        bool loop = false;
        bool main = false;
        uint64_t started = 0;
    };

    void Start(int source, AudioClipPtr clip, float gain, bool loop, bool main);
    Voice& FreeVoice();
    double Step(const Voice& v) const;
    // Moves the voice on by `samples`; false (and the voice freed) once a one-shot has ended.
    static bool Advance(Voice& v, double samples);
    void MixVoice(Voice& v, float* stereo, int frames, float masterVolume) const;
    bool Valid(int source) const;
    void Limit(float* stereo, int frames);

    int sampleRate_;
    std::vector<Slot> slots_;
    std::array<Voice, MaxVoices> voices_;
    uint64_t nextStart_ = 0;
    std::array<float, size_t(AudioGroup::Count)> groupVolume_{1, 1};
    bool live_ = false;
    float limiterGain_ = 1;
    float limiterRecovery_;  // of the cut given back a frame
};

}  // namespace engine
