// The scene's sound bank: short sounds played by name as overlapping one-shots on one shared
// audio source, so the last call's pitch applies to everything still sounding on it. Every
// call is also kept in order, so that headless runs and tests can see what the game played.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
}

class SoundGallery : public engine::Component {
public:
    struct PlayedSound {
        std::string name;
        float volume = 1;  // the bank source's volume at the call
        float pitch = 1;
        float time = 0;      // scaled frame-clock time of the call
        bool found = false;  // the bank had a clip of that name (else nothing played)
    };

    // The scene's clips; a scene that gives none gets the game's own synthesised set.
    std::vector<engine::AudioClipPtr> sounds;
    // Built at creation: a clip's own name, or its name and index when the name is taken.
    std::map<std::string, engine::AudioClipPtr, std::less<>> SoundList;
    static inline SoundGallery* MainSoundGallery = nullptr;

    // Pitch 1, then the clip named `sound` as a one-shot; nothing without a bank.
    static void PlaySound(std::string_view sound);
    static void PlaySoundPitch(std::string_view sound, float pitch);

    const std::vector<PlayedSound>& Played() const { return played_; }
    // How many times `sound` was asked for since the bank was created.
    int PlayCount(std::string_view sound) const;
    float Pitch() const;  // the shared source's pitch: the last call's
    engine::AudioSource* Source() const { return source_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(std::string_view sound, float pitch);
    void BuildSoundList();

    engine::AudioSource* source_ = nullptr;
    std::vector<PlayedSound> played_;
};
