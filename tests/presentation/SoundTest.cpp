// The sound bank and the music player on the game's own synthesised clips: every name the
// game plays exists and sounds like what it names, the name table, the shared source's
// pitch, unknown names, the sound switch, and music on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SoundGallery.h"

namespace {

using engine::AudioClipPtr;
using engine::AudioEngine;

constexpr float Frame = 1.0f / 60.0f;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    // The listener volume is shared by all sounds, so it goes back to 1 here even when a test
    // stops halfway with the sound switched off.
    void TearDown() override {
        engine::AudioListener::volume = 1;
        engine::World::Reset();
    }
    // The clips are assigned between BeginBuild and EndBuild so that the bank already has them
    // when it wakes and files them by name. With an empty list it falls back on the game's own
    // synthesised clips.
    static SoundGallery* MakeBank(std::vector<AudioClipPtr> clips = {}) {
        engine::World::BeginBuild();
        auto* bank = engine::GameObject::Create("SoundGallery")->AddComponent<SoundGallery>();
        bank->sounds = std::move(clips);
        engine::World::EndBuild();
        return bank;
    }
    static void StepFor(float seconds) {
        for (int i = 0; i < int(seconds / Frame + 0.5f); ++i) engine::FrameLoop::RunFrame(Frame);
    }
    // The loudest sample of the next `seconds` of what the device would be given.
    static float LoudestAhead(float seconds) {
        // The buffer interleaves left and right, so it holds two floats per frame, while RenderMix
        // is told the number of frames.
        std::vector<float> stereo(2 * size_t(seconds * AudioEngine::SampleRate));
        AudioEngine::RenderMix(stereo.data(), int(stereo.size() / 2));
        float peak = 0;
        for (float s : stereo) peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

// Sign changes per second / 2 in the loudest tenth of a second: the pitch of a tone, the
// centre of a noise band.
float CrossingHz(const engine::AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    // A clip shorter than a tenth of a second, such as a click, is measured whole. The clip needs
    // at least one sample, because the window is also the divisor at the end.
    const size_t window = std::min(s.size(), size_t(AudioEngine::SampleRate / 10));
    size_t loudest = 0;
    float best = -1;
    // The window slides 256 samples at a time and the one with the most energy wins, the earliest
    // on a tie. Measuring there keeps a quiet tail from distorting the pitch.
    for (size_t start = 0; start + window <= s.size(); start += 256) {
        float energy = 0;
        for (size_t i = start; i < start + window; ++i) energy += s[i] * s[i];
        if (energy > best) best = energy, loudest = start;
    }
    int crossings = 0;
    // Starts one past the window's first sample so that the pair compared stays inside the window.
    // Zero counts as positive.
    for (size_t i = loudest + 1; i < loudest + window; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    // A tone changes sign twice per cycle: 1000 Hz gives about 200 crossings in a tenth of a
    // second, and 200 / (2 * 0.1) is 1000 again.
    return float(crossings) * AudioEngine::SampleRate / (2 * float(window));
}

TEST_F(SoundTest, TheBankHasEveryNamedClipAndEachSoundsLikeItsName) {
    struct Expected {
        const char* name;
        float minSeconds, maxSeconds, minHz, maxHz;
    };
    const Expected table[] = {
        {"Click", 0.02f, 0.06f, 1200, 2500},  {"Click1", 0.02f, 0.08f, 800, 1800},
        {"Button1", 0.08f, 0.2f, 500, 1300},  {"Vesel1", 0.4f, 0.8f, 2500, 3600},  // a pea whistle
        {"Goal1", 2.5f, 5, 300, 2500},        {"EndGame", 1.8f, 3.5f, 2500, 3600},
        {"BallBounce1", 0.1f, 0.3f, 60, 400}, {"BallHit2", 0.15f, 0.4f, 40, 300},  // low thumps
    };
    SoundGallery* bank = MakeBank();
    // Equal sizes, together with the lookup of each name below, mean the bank holds these clips
    // and no others.
    EXPECT_EQ(bank->SoundList.size(), std::size(table));
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const auto entry = bank->SoundList.find(e.name);
        ASSERT_NE(entry, bank->SoundList.end());
        const engine::AudioClip& clip = *entry->second;
        ASSERT_TRUE(clip.playable());
        EXPECT_EQ(clip.frequency(), AudioEngine::SampleRate);
        EXPECT_GE(clip.length(), e.minSeconds);
        EXPECT_LE(clip.length(), e.maxSeconds);
        // The comparison ignores the sign, so the peak found may be negative; hence the fabs in
        // the two checks that follow.
        const float peak = *std::max_element(clip.samples().begin(), clip.samples().end(),
                                             [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        EXPECT_GT(std::fabs(peak), 0.3f);
        EXPECT_LE(std::fabs(peak), 1.0f);
        const float hz = CrossingHz(clip);
        EXPECT_GE(hz, e.minHz);
        EXPECT_LE(hz, e.maxHz);
    }
}

TEST_F(SoundTest, ASecondClipOfTheSameNameIsFiledUnderItsIndex) {
    const auto clip = [](const char* name) { return engine::AudioClip::Create(name, {0.1f, 0.2f}, 1000); };
    // The fillers put the second Click at index 5, so the suffix can't be mistaken for a count of
    // duplicates, which would be 1 or 2.
    std::vector<AudioClipPtr> clips{clip("Click"), clip("Vesel1"), clip("A"), clip("B"), clip("C"), clip("Click")};
    SoundGallery* bank = MakeBank(clips);
    EXPECT_EQ(bank->SoundList.at("Click"), clips[0]);
    EXPECT_EQ(bank->SoundList.at("Click5"), clips[5]);
    EXPECT_EQ(bank->SoundList.size(), clips.size());
}

TEST_F(SoundTest, EachCallSetsTheSharedPitchAndOneShotsOverlap) {
    SoundGallery* bank = MakeBank();
    // Voices are counted from a baseline, as the mixer is shared and may already be playing
    // something.
    const int before = AudioEngine::Mixer().ActiveVoices();
    SoundGallery::PlaySoundPitch("BallHit2", 0.8f);
    EXPECT_FLOAT_EQ(bank->Source()->pitch(), 0.8f);
    SoundGallery::PlaySound("Goal1");
    // PlaySound sets the pitch back to 1, or the hit's 0.8 would carry over to the next sound. The
    // log of played sounds still keeps 0.8 for the first call.
    EXPECT_FLOAT_EQ(bank->Pitch(), 1.0f);
    EXPECT_EQ(AudioEngine::Mixer().ActiveVoices(), before + 2);
    ASSERT_EQ(bank->Played().size(), 2u);
    EXPECT_EQ(bank->Played()[0].name, "BallHit2");
    EXPECT_FLOAT_EQ(bank->Played()[0].pitch, 0.8f);
    EXPECT_FLOAT_EQ(bank->Played()[0].volume, 1.0f);
    EXPECT_TRUE(bank->Played()[0].found);
    EXPECT_EQ(bank->PlayCount("Goal1"), 1);
}

TEST_F(SoundTest, AnUnknownNamePlaysNothingAndNoBankIsNoError) {
    SoundGallery* bank = MakeBank();
    const int before = AudioEngine::Mixer().ActiveVoices();
    SoundGallery::PlaySound("Vesel2");
    EXPECT_EQ(AudioEngine::Mixer().ActiveVoices(), before);
    // A miss is logged too, with found set to false, so a mistyped name can be noticed without
    // stopping the game.
    ASSERT_EQ(bank->Played().size(), 1u);
    EXPECT_FALSE(bank->Played()[0].found);
    // The reset destroys the bank and must clear the static pointer to it, because the static
    // PlaySound goes through that pointer. The local bank must not be used from here on.
    engine::World::Reset();
    SoundGallery::PlaySound("Click");  // the scene has no bank
    EXPECT_EQ(SoundGallery::MainSoundGallery, nullptr);
}

TEST_F(SoundTest, TheSoundSwitchSilencesEverythingAndTheCallsStillSucceed) {
    SoundGallery* bank = MakeBank();
    engine::AudioListener::volume = 0;
    SoundGallery::PlaySound("Goal1");
    EXPECT_EQ(bank->PlayCount("Goal1"), 1);
    EXPECT_TRUE(bank->Source()->isPlaying());
    // The volume acts when sound is mixed, not when it is started: the voice is playing, yet the
    // output is exactly zero.
    EXPECT_EQ(LoudestAhead(0.5f), 0.0f);
    engine::AudioListener::volume = 1;
    // Goal1 lasts at least 2.5 s, so after the silent half second it is still sounding and can be
    // heard once the volume is back.
    EXPECT_GT(LoudestAhead(0.5f), 0.1f);
}

TEST_F(SoundTest, MusicPlaysItsLoopWhenStartedAndStopsWhenStopped) {
    auto* player = engine::GameObject::Create("MusicPlayer")->AddComponent<MusicPlayer>();
    ASSERT_EQ(MusicPlayer::Current, player);
    ASSERT_FALSE(player->Musics.empty());
    StepFor(Frame);
    EXPECT_EQ(player->MyAudio->clip, player->Musics[0]);
    EXPECT_FALSE(player->MyAudio->isPlaying()) << "a scene's choice";
    player->StartMusic(0);
    // Runs one second past the end of the track; a source that didn't loop would have stopped by
    // then.
    StepFor(player->Musics[0]->length() + 1);
    EXPECT_TRUE(player->MyAudio->isPlaying()) << "the music loops";
    player->StopMusic();
    EXPECT_FALSE(player->MyAudio->isPlaying());

    engine::Debug::Capture log;
    // An index beyond the list starts nothing and leaves a line in the log.
    player->StartMusic(3);
    EXPECT_FALSE(player->MyAudio->isPlaying());
    EXPECT_TRUE(log.Contains("MusicPlayer: no track 3"));
}

TEST_F(SoundTest, AMusicSourceSetToPlayOnAwakeStartsWithTheFirstTrack) {
    engine::World::BeginBuild();
    engine::GameObject* object = engine::GameObject::Create("MusicPlayer");
    // The source is added before the player, which must adopt it instead of making its own.
    // Setting playOnAwake inside the build makes sure it is in place before the object wakes.
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = true;
    source->loop = true;
    auto* player = object->AddComponent<MusicPlayer>();
    engine::World::EndBuild();
    EXPECT_EQ(player->MyAudio, source);
    StepFor(Frame);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, TheMusicLoopJoinsItsEndToItsStart) {
    auto* player = engine::GameObject::Create("MusicPlayer")->AddComponent<MusicPlayer>();
    const std::vector<float>& s = player->Musics[0]->samples();
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // When looping, the last sample is followed by the first. If that jump is no larger than the
    // biggest step within the track, the seam makes no click of its own.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
}

}  // namespace
