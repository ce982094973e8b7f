// Audio source calls into the process mixer.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioEngine.h"

namespace engine {

// Keeps volume, pitch and group itself and passes them on to the mixer while it holds a slot
// there. Play and PlayOneShot take the slot on first use; the setters, Stop and isPlaying never
// do. Disabling silences the source but keeps its slot, which Release gives back.
AudioSource::~AudioSource() { Release(); }

int AudioSource::Slot() {
    if (slot_ < 0) {
        AudioMixer& mixer = AudioEngine::Mixer();
        slot_ = mixer.AddSource();
        // A new slot starts at the mixer's defaults, so settings made before it existed are handed
        // over here.
        mixer.SetVolume(slot_, volume_);
        mixer.SetPitch(slot_, pitch_);
        mixer.SetGroup(slot_, group_);
    }
    return slot_;
}

void AudioSource::Release() {
    if (slot_ >= 0) AudioEngine::Mixer().RemoveSource(slot_);
    // Makes a second Release harmless: the mixer reuses slots, so the old index may soon be
    // another source's.
    slot_ = -1;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (slot_ >= 0) AudioEngine::Mixer().SetVolume(slot_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
    if (slot_ >= 0) AudioEngine::Mixer().SetPitch(slot_, pitch_);
}

void AudioSource::SetGroup(AudioGroup group) {
    group_ = group;
    if (slot_ >= 0) AudioEngine::Mixer().SetGroup(slot_, group_);
}

void AudioSource::Play() {
    const int slot = Slot();
    // An empty clip still ends the running main voice, since PlayMain clears that first.
    AudioEngine::Mixer().PlayMain(slot, clip, loop);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    const int slot = Slot();
    AudioEngine::Mixer().PlayOneShot(slot, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    if (slot_ >= 0) AudioEngine::Mixer().Stop(slot_);
}

bool AudioSource::isPlaying() const { return slot_ >= 0 && AudioEngine::Mixer().IsPlaying(slot_); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

}  // namespace engine
