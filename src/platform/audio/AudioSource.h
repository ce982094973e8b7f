// A sound emitter on a scene object. Play() runs its clip as the main voice (restarting it);
// PlayOneShot() adds voices that overlap freely. Volume and pitch act at once on everything
// the source is playing, one-shots included. Stopped when disabled or destroyed.
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;         // read when Play() starts the clip
    bool playOnAwake = false;  // plays `clip` when the source is enabled

    ~AudioSource() override;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 1 = as recorded, 2 = an octave up and twice as fast
    void SetGroup(AudioGroup group);  // effects unless set

    void Play();
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    void Stop();
    // True while the main voice or any one-shot of this source sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Slot();
    void Release();

    float volume_ = 1;
    float pitch_ = 1;
    AudioGroup group_ = AudioGroup::Effects;
    int slot_ = -1;  // the mixer's slot, taken on first use
};

}  // namespace engine
