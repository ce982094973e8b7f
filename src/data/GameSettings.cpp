// Settings: the store, the ranges and applying them.
#include "data/GameSettings.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo::ScriptableObjects {
namespace {

using engine::PlayerPrefs;

// Holds the current settings in one static Values and mirrors them in PlayerPrefs. Load brings the
// stored values into range and ends with Apply, which hands them to the mixer, DataStorage and the
// installed appliers. A setter changes its own value but Save writes the whole set, so Load has to
// come before the first setter or defaults would replace stored choices. An applier installed
// after Load gets its value only at the next Apply or change of that setting.
constexpr int DefaultMusicVolume = SettingsValues{}.MusicVolume;

int Volume(int v) { return std::clamp(v, 0, GameSettings::MaxVolume); }
// Any negative becomes -1, the unset mark that Apply skips, while the top is cut at 10: -5 gives
// -1 and 14 gives 10.
int Camera(int v) { return v < 0 ? -1 : std::min(v, 10); }
// 0 off, 1 the post-process pass, 2 or 4 samples.
int Samples(int v) { return v <= 0 ? 0 : v == 1 ? 1 : v <= 2 ? 2 : 4; }

}  // namespace

void GameSettings::Load() {
    const Values defaults;
    auto read = [](const char* name, int fallback) { return PlayerPrefs::GetInt(StoreKey(name), fallback); };
    values_.MusicVolume = Volume(read("MusicVolume", defaults.MusicVolume));
    values_.EffectsVolume = Volume(read("EffectsVolume", defaults.EffectsVolume));
    // The bool default is passed on as 0 or 1, and only a stored 1 reads back as true.
    values_.Fullscreen = read("Fullscreen", defaults.Fullscreen) == 1;
    values_.Vsync = read("Vsync", defaults.Vsync) == 1;
    values_.AntiAliasing = Samples(read("AntiAliasing", defaults.AntiAliasing));
    values_.CameraAngle = Camera(read("CameraAngle", defaults.CameraAngle));
    values_.CameraDistance = Camera(read("CameraDistance", defaults.CameraDistance));
    values_.Replay = read("Replay", defaults.Replay) == 1;
    Apply();
}

void GameSettings::Save() {
    auto write = [](const char* name, int value) { PlayerPrefs::SetInt(StoreKey(name), value); };
    write("MusicVolume", values_.MusicVolume);
    write("EffectsVolume", values_.EffectsVolume);
    write("Fullscreen", values_.Fullscreen ? 1 : 0);
    write("Vsync", values_.Vsync ? 1 : 0);
    write("AntiAliasing", values_.AntiAliasing);
    write("CameraAngle", values_.CameraAngle);
    write("CameraDistance", values_.CameraDistance);
    write("Replay", values_.Replay ? 1 : 0);
    PlayerPrefs::Save();
}

void GameSettings::Apply() {
    engine::AudioMixer& mixer = engine::AudioEngine::Mixer();
    // Converting to float before dividing keeps the fraction: 8 of 10 gives 0.8, where whole
    // numbers would give 0.
    mixer.SetGroupVolume(engine::AudioGroup::Music, float(values_.MusicVolume) / MaxVolume);
    mixer.SetGroupVolume(engine::AudioGroup::Effects, float(values_.EffectsVolume) / MaxVolume);
    // An unset angle of -1 leaves the one in DataStorage alone; the distance below works the same
    // way.
    if (values_.CameraAngle >= 0) DataStorage::Main().CameraAngle = values_.CameraAngle;
    if (values_.CameraDistance >= 0) DataStorage::Main().CameraDistance = values_.CameraDistance;
    if (appliers_.fullscreen) appliers_.fullscreen(values_.Fullscreen);
    if (appliers_.vsync) appliers_.vsync(values_.Vsync);
    if (appliers_.antiAliasing) appliers_.antiAliasing(values_.AntiAliasing);
}

void GameSettings::SetMusicVolume(int volume) {
    values_.MusicVolume = Volume(volume);
    // Turning the music up is asking to hear it.
    if (values_.MusicVolume > 0 && Muted()) engine::AudioListener::volume = 1;
    engine::AudioEngine::Mixer().SetGroupVolume(engine::AudioGroup::Music, float(values_.MusicVolume) / MaxVolume);
    Save();
}

void GameSettings::SetEffectsVolume(int volume) {
    values_.EffectsVolume = Volume(volume);
    engine::AudioEngine::Mixer().SetGroupVolume(engine::AudioGroup::Effects, float(values_.EffectsVolume) / MaxVolume);
    Save();
}

void GameSettings::SetFullscreen(bool on) {
    values_.Fullscreen = on;
    if (appliers_.fullscreen) appliers_.fullscreen(on);
    Save();
}

void GameSettings::SetVsync(bool on) {
    values_.Vsync = on;
    if (appliers_.vsync) appliers_.vsync(on);
    Save();
}

void GameSettings::SetAntiAliasing(int samples) {
    values_.AntiAliasing = Samples(samples);
    if (appliers_.antiAliasing) appliers_.antiAliasing(values_.AntiAliasing);
    Save();
}

void GameSettings::SetCamera(int angle, int distance) {
    // Uses a plain clamp instead of Camera, so a choice made here cannot go back to unset: -1
    // becomes 0.
    values_.CameraAngle = std::clamp(angle, 0, 10);
    values_.CameraDistance = std::clamp(distance, 0, 10);
    DataStorage::Main().CameraAngle = values_.CameraAngle;
    DataStorage::Main().CameraDistance = values_.CameraDistance;
    Save();
}

void GameSettings::SetReplay(bool on) {
    values_.Replay = on;
    Save();
}

void GameSettings::SetMuted(bool muted) {
    // Muting is not among the saved settings and leaves MusicVolume untouched, so unmuting returns
    // to the earlier level.
    engine::AudioListener::volume = muted ? 0.0f : 1.0f;
    // The listener is already at 1 here, so SetMusicVolume skips its own unmuting and just sets
    // and saves the default.
    if (!muted && values_.MusicVolume == 0) SetMusicVolume(DefaultMusicVolume);
}

bool GameSettings::Muted() { return engine::AudioListener::volume == 0; }

}  // namespace Varnel::Dorvalo::ScriptableObjects
