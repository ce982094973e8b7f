// Sound bank: the name table and the one-shots on the shared source.
#include "presentation/SoundGallery.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "presentation/GameSounds.h"

namespace {
constexpr size_t ExpectedCallsPerScene = 256;  // a match's whistles, kicks and clicks
}

void SoundGallery::PlaySound(std::string_view sound) { PlaySoundPitch(sound, 1.0f); }

void SoundGallery::PlaySoundPitch(std::string_view sound, float pitch) {
    if (MainSoundGallery) MainSoundGallery->Play(sound, pitch);
}

int SoundGallery::PlayCount(std::string_view sound) const {
    return int(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.name == sound; }));
}

float SoundGallery::Pitch() const { return source_->pitch(); }

void SoundGallery::Play(std::string_view sound, float pitch) {
    source_->SetPitch(pitch);
    const auto entry = SoundList.find(sound);
    const bool found = entry != SoundList.end();
    played_.push_back({std::string(sound), source_->volume(), pitch, engine::Time::time, found});
    if (found) source_->PlayOneShot(entry->second);
}

void SoundGallery::BuildSoundList() {
    SoundList.clear();
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i]) continue;
        std::string name = sounds[i]->name();
        if (SoundList.count(name)) name += std::to_string(i);
        SoundList.emplace(std::move(name), sounds[i]);
    }
}

void SoundGallery::Awake() {
    MainSoundGallery = this;
    // The bank plays through an audio source on its own object; one is added when the scene gave none.
    source_ = gameObject()->GetComponent<engine::AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<engine::AudioSource>();
    if (sounds.empty()) sounds = GameSounds::Bank();
    BuildSoundList();
    played_.reserve(ExpectedCallsPerScene);
}

void SoundGallery::OnDestroy() {
    if (MainSoundGallery == this) MainSoundGallery = nullptr;
}
