// Sound bank calls. The clips themselves are synthesised and played by the audio backend; the
// bank keeps every call so that a headless match shows what it would have played.
#include "presentation/SoundGallery.h"

#include <algorithm>

#include "platform/core/Time.h"

void SoundGallery::PlaySound(std::string_view sound) { PlaySoundPitch(sound, 1.0f); }

void SoundGallery::PlaySoundPitch(std::string_view sound, float pitch) {
    if (MainSoundGallery) MainSoundGallery->Play(sound, pitch);
}

int SoundGallery::PlayCount(std::string_view sound) const {
    return int(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.name == sound; }));
}

void SoundGallery::Play(std::string_view sound, float pitch) {
    pitch_ = pitch;
    played_.push_back({std::string(sound), pitch, engine::Time::time});
}

void SoundGallery::Awake() { MainSoundGallery = this; }

void SoundGallery::OnDestroy() {
    if (MainSoundGallery == this) MainSoundGallery = nullptr;
}
