// Audio sources in a running world with no device: sounds last as long as they would have
// been heard (real time, whatever the time scale), sources stop when disabled or destroyed,
// and what the device would be given carries the source and listener volumes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

using engine::AudioClip;
using engine::AudioEngine;
using engine::AudioSource;

// Length of one simulated frame, in real seconds; StepFor turns durations into a number of these.
constexpr float Frame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The tests change these two statics, so both go back to 1 for whichever test runs next.
        engine::Time::timeScale = 1;
        engine::AudioListener::volume = 1;
        engine::World::Reset();
    }
    static engine::AudioClipPtr Tone(float seconds, float level = 0.5f) {
        // Each sample has the same level, so a mixed sample depends on the volumes alone and not
        // on how far playback has got.
        return AudioClip::Create("tone", std::vector<float>(size_t(seconds * AudioEngine::SampleRate), level),
                                 AudioEngine::SampleRate);
    }
    static void StepFor(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.45 s gives 27 frames, and a quotient
        // just under a whole number does not lose one.
        for (int i = 0; i < int(seconds / Frame + 0.5f); ++i) engine::FrameLoop::RunFrame(Frame);
    }
    static float NextMixedSample() {
        float stereo[2];
        AudioEngine::RenderMix(stereo, 1);
        return stereo[0];
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthOfRealTimeEvenInSlowMotion) {
    for (float scale : {1.0f, 0.1f}) {
        SCOPED_TRACE(scale);
        engine::Time::timeScale = scale;
        source->PlayOneShot(Tone(0.5f));
        // 27 frames are 0.45 s, just short of the 0.5 s clip; 6 more make 0.55 s, just past it. At
        // scale 0.1 only 0.055 s of scaled time has gone by then, so a sound timed by the scaled
        // clock would still be playing.
        StepFor(0.45f);
        EXPECT_TRUE(source->isPlaying());
        StepFor(0.1f);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStoppedOrDisabled) {
    source->clip = Tone(0.1f);
    source->loop = true;
    source->Play();
    StepFor(1);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceWakes) {
    // Inside a build the wake-up waits for EndBuild, so the source sees the clip and flag that are
    // set after AddComponent.
    engine::World::BeginBuild();
    auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = Tone(1);
    music->playOnAwake = true;
    engine::World::EndBuild();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesItsVoices) {
    source->PlayOneShot(Tone(2));
    // Counted with the new voice included, so the check holds even if other voices are active.
    const int before = AudioEngine::Mixer().ActiveVoices();
    engine::World::Destroy(source->gameObject());
    // Destroys are carried out at the end of a frame, so one has to run before the voice count
    // drops.
    StepFor(Frame);
    EXPECT_EQ(AudioEngine::Mixer().ActiveVoices(), before - 1);
}

TEST_F(AudioSourceTest, SourceAndListenerVolumesScaleWhatIsHeard) {
    source->SetVolume(0.5f);  // set before the source ever played
    source->PlayOneShot(Tone(1), 0.5f);
    // Clip level 0.5, times source volume 0.5, times one-shot volume 0.5, gives 0.125; the
    // listener's 0.5 then halves it to 0.0625.
    EXPECT_FLOAT_EQ(NextMixedSample(), 0.125f);
    engine::AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(NextMixedSample(), 0.0625f);
    engine::AudioListener::volume = 0;
    EXPECT_EQ(NextMixedSample(), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "switched off, still playing on";
}

}  // namespace
