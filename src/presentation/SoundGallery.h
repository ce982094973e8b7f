// The scene's sound bank: short sounds played by name as overlapping one-shots. Every call is
// also kept in order, so headless runs and tests can see what the game played.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class SoundGallery : public engine::Component {
public:
    struct PlayedSound {
        std::string name;
        float pitch = 1;
        float time = 0;  // scaled frame-clock time of the call
    };

    static inline SoundGallery* MainSoundGallery = nullptr;

    // Pitch 1, then the clip named `sound` as a one-shot; nothing without a bank.
    static void PlaySound(std::string_view sound);
    static void PlaySoundPitch(std::string_view sound, float pitch);

    const std::vector<PlayedSound>& Played() const { return played_; }
    // How many times `sound` was played since the bank was created.
    int PlayCount(std::string_view sound) const;
    float Pitch() const { return pitch_; }  // the shared source's pitch: the last call's

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(std::string_view sound, float pitch);

    std::vector<PlayedSound> played_;
    float pitch_ = 1;
};
