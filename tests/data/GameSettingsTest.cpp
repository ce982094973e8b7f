// Settings: kept across starts beside the progress store's keys, stored nonsense brought back
// into range, and the sound button and the music volume telling the same story.
#include <gtest/gtest.h>

#include "data/DataStorage.h"
#include "data/GameSettings.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempPrefsDir.h"

namespace {

using Varnel::Dorvalo::ScriptableObjects::DataStorage;
using Varnel::Dorvalo::ScriptableObjects::GameSettings;
using engine::PlayerPrefs;

// Each test drives the static GameSettings calls against a temporary preferences store, then reads
// results back through Current(), Muted(), the raw keys, the audio mixer or DataStorage::Main().
// Those statics outlive a single test, so teardown must put them back. It runs before prefs_ is
// destroyed, closing the store first so that Load() finds nothing kept.
class GameSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::PlayerPrefs::Close();
        GameSettings::Load();  // an empty store: the defaults again
        engine::AudioListener::volume = 1;
    }
    TempPrefsDir prefs_;
};

TEST_F(GameSettingsTest, SettingsAreKeptAcrossStartsAndAppliedOnLoad) {
    GameSettings::SetMusicVolume(3);
    GameSettings::SetEffectsVolume(6);
    GameSettings::SetAntiAliasing(2);
    GameSettings::SetVsync(false);
    GameSettings::SetCamera(7, 2);
    GameSettings::SetReplay(false);
    prefs_.Reopen();
    // The camera values also live in this in-memory object, so it is blanked first. The 7 and 2
    // checked below can then come only from Load() reading the reopened store.
    DataStorage::Main() = DataStorage{};
    GameSettings::Load();
    const GameSettings::Values& v = GameSettings::Current();
    EXPECT_EQ(v.MusicVolume, 3);
    EXPECT_EQ(v.EffectsVolume, 6);
    EXPECT_EQ(v.AntiAliasing, 2);
    EXPECT_FALSE(v.Vsync);
    EXPECT_FALSE(v.Replay);
    EXPECT_EQ(DataStorage::Main().CameraAngle, 7);
    EXPECT_EQ(DataStorage::Main().CameraDistance, 2);
    // Volumes are whole steps out of 10 while the mixer takes a fraction, so step 3 becomes 0.3
    // and step 6 becomes 0.6.
    EXPECT_FLOAT_EQ(engine::AudioEngine::Mixer().GroupVolume(engine::AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::Mixer().GroupVolume(engine::AudioGroup::Effects), 0.6f);
    EXPECT_EQ(PlayerPrefs::GetInt("Settings.MusicVolume"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("MuteMusic")) << "the progress store's keys are its own";
}

TEST_F(GameSettingsTest, StoredValuesOutOfRangeComeBackIntoRange) {
    PlayerPrefs::SetInt("Settings.MusicVolume", 99);
    PlayerPrefs::SetInt("Settings.EffectsVolume", -4);
    // 3 lies inside the range but is not an accepted setting, and it comes back as 4. The other
    // values are clamped to the nearest end: 99 to 10, -4 to 0 and 40 to 10.
    PlayerPrefs::SetInt("Settings.AntiAliasing", 3);
    PlayerPrefs::SetInt("Settings.CameraAngle", 40);
    PlayerPrefs::Save();
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Current().MusicVolume, 10);
    EXPECT_EQ(GameSettings::Current().EffectsVolume, 0);
    EXPECT_EQ(GameSettings::Current().AntiAliasing, 4);
    EXPECT_EQ(GameSettings::Current().CameraAngle, 10);
}

TEST_F(GameSettingsTest, TheSoundButtonAndTheMusicVolumeAgree) {
    GameSettings::SetMusicVolume(0);
    GameSettings::SetMuted(true);
    EXPECT_TRUE(GameSettings::Muted());
    GameSettings::SetMuted(false);  // unmuting with the music at 0 would still be silence
    EXPECT_GT(GameSettings::Current().MusicVolume, 0);
    // Muting again here makes the next call start from the muted state, so the final check depends
    // on SetMusicVolume(5) alone.
    GameSettings::SetMuted(true);
    GameSettings::SetMusicVolume(5);  // turning the music up unmutes
    EXPECT_FALSE(GameSettings::Muted());
}

}  // namespace
