// The mixer rendered into a buffer with no device: overlapping one-shots, resampling by pitch
// and clip rate, volumes, looping, stopping, a full voice pool and the limiter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;

// Plays small made-up clips through a mixer and checks the rendered samples one by one. A test
// adds a source, starts clips on it as its main voice or as one-shots, and renders; rendering
// moves the voices on, so each call continues where the last one ended. Every test has its own
// mixer, so no voice or level carries over. At this low rate a frame is a millisecond, and a
// 100-sample clip at the same rate and pitch 1 lasts 100 frames.
constexpr int Rate = 1000;

// A flat level lets sums and volumes be read straight off any frame. The rate is the clip's own
// and may differ from the mixer's.
AudioClipPtr Constant(float value, int samples, int rate = Rate) {
    return AudioClip::Create("constant", std::vector<float>(size_t(samples), value), rate);
}

// Left channel of `frames` rendered frames (both channels carry the same mono mix).
std::vector<float> Render(AudioMixer& mixer, int frames, float master = 1) {
    std::vector<float> stereo(2 * size_t(frames));
    mixer.Render(stereo.data(), frames, master);
    // The static_cast is needed: written as size_t(frames), this line would declare a function
    // instead of a vector.
    std::vector<float> left(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        EXPECT_EQ(stereo[2 * size_t(f)], stereo[2 * size_t(f) + 1]);
        left[size_t(f)] = stereo[2 * size_t(f)];
    }
    return left;
}

// Counts non-zero frames, so it measures a clip's length only if no sample of the clip is itself
// zero.
int SoundingFrames(const std::vector<float>& left) {
    int count = 0;
    for (float s : left) count += s != 0 ? 1 : 0;
    return count;
}

TEST(AudioMixer, OverlappingOneShotsSumAndEachEndsOnItsOwn) {
    AudioMixer mixer(Rate);
    const int source = mixer.AddSource();
    mixer.PlayOneShot(source, Constant(0.25f, 100), 1);
    mixer.PlayOneShot(source, Constant(0.125f, 50), 1);
    EXPECT_EQ(mixer.ActiveVoices(), 2);
    // Both clips start on the same frame: frames 0 to 49 hold 0.25 + 0.125, frames 50 to 99 the
    // longer clip alone, and the rest silence.
    const std::vector<float> left = Render(mixer, 120);
    EXPECT_FLOAT_EQ(left[0], 0.375f);
    EXPECT_FLOAT_EQ(left[49], 0.375f);
    EXPECT_FLOAT_EQ(left[50], 0.25f);
    EXPECT_FLOAT_EQ(left[99], 0.25f);
    EXPECT_EQ(left[100], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST(AudioMixer, PitchAndClipRateSetHowLongAClipSounds) {
    struct Case {
        float pitch;
        int clipRate;
        int frames;
    };
    // Each frame moves on by pitch x clip rate / mixer rate samples. At pitch 2 the 100 samples
    // last 50 frames; a clip of half the rate moves by 0.5 and lasts 200.
    for (Case c : {Case{1, Rate, 100}, Case{2, Rate, 50}, Case{0.5f, Rate, 200}, Case{1, Rate / 2, 200}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip rate " << c.clipRate);
        AudioMixer mixer(Rate);
        const int source = mixer.AddSource();
        mixer.SetPitch(source, c.pitch);
        mixer.PlayOneShot(source, Constant(0.5f, 100, c.clipRate), 1);
        EXPECT_EQ(SoundingFrames(Render(mixer, 400)), c.frames);
        EXPECT_FALSE(mixer.IsPlaying(source));
    }
}

TEST(AudioMixer, PitchTwoReadsEverySecondSample) {
    std::vector<float> ramp(100);
    // Every sample has its own value, so the output tells which one was read: frame 10 must give
    // sample 20, which is 0.1.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 200;
    AudioMixer mixer(Rate);
    const int source = mixer.AddSource();
    mixer.SetPitch(source, 2);
    mixer.PlayOneShot(source, AudioClip::Create("ramp", ramp, Rate), 1);
    const std::vector<float> left = Render(mixer, 60);
    for (int f = 0; f < 50; ++f) EXPECT_FLOAT_EQ(left[size_t(f)], ramp[size_t(2 * f)]) << f;
}

TEST(AudioMixer, ChangingTheSourcePitchBendsAOneShotStillSounding) {
    AudioMixer mixer(Rate);
    const int source = mixer.AddSource();
    mixer.PlayOneShot(source, Constant(0.5f, 100), 1);
    EXPECT_EQ(SoundingFrames(Render(mixer, 40)), 40);
    mixer.SetPitch(source, 2);  // 60 samples left, read two at a time
    EXPECT_EQ(SoundingFrames(Render(mixer, 100)), 30);
}

TEST(AudioMixer, VolumesScaleAndZeroSilencesWhileTheClipRunsOut) {
    struct Case {
        float sourceVolume, oneShotScale, master, expected;
    };
    // Expected is the clip's 0.5 times the three volumes, for example 0.5 x 0.5 x 0.5 x 1 = 0.125.
    for (Case c : {Case{1, 1, 0.5f, 0.25f}, Case{0.5f, 0.5f, 1, 0.125f}, Case{0, 1, 1, 0}, Case{1, 1, 0, 0},
                   Case{3, 1, 2, 0.5f}}) {  // volumes above 1 count as 1
        SCOPED_TRACE(testing::Message() << c.sourceVolume << " x " << c.oneShotScale << " x " << c.master);
        AudioMixer mixer(Rate);
        const int source = mixer.AddSource();
        mixer.SetVolume(source, c.sourceVolume);
        mixer.PlayOneShot(source, Constant(0.5f, 100), c.oneShotScale);
        // Renders exactly the clip's length, so a voice that stopped advancing at volume zero
        // would still be playing afterwards.
        const std::vector<float> left = Render(mixer, 100, c.master);
        EXPECT_FLOAT_EQ(left[0], c.expected);
        EXPECT_FLOAT_EQ(left[99], c.expected);
        EXPECT_FALSE(mixer.IsPlaying(source)) << "a silent voice still ends on time";
    }
}

// Loud sounds together would pass full scale: the master bus turns the whole mix down for a
// moment instead of clipping it, on either side of zero, and then gives the level back whole.
TEST(AudioMixer, LoudSoundsTogetherAreLimitedUnderFullScaleAndTheLevelComesBack) {
    for (const float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign > 0 ? "above zero" : "below zero");
        AudioMixer mixer(Rate);
        const int source = mixer.AddSource();
        // Three voices at 0.5 add up to 1.5, well over full scale.
        for (int i = 0; i < 3; ++i) mixer.PlayOneShot(source, Constant(sign * 0.5f, 100), 1);
        for (const float s : Render(mixer, 100)) {
            EXPECT_LE(std::fabs(s), AudioMixer::Ceiling + 1e-6f);
            EXPECT_GE(std::fabs(s), 0.85f) << "turned down, not silenced";
        }
        // The clips have ended by now; this silence, twenty release times long, lets the limiter
        // recover. The exact comparison below accepts no leftover reduction.
        Render(mixer, int(20 * AudioMixer::LimiterRelease * Rate));
        mixer.PlayOneShot(source, Constant(sign * 0.25f, 10), 1);
        EXPECT_EQ(Render(mixer, 1)[0], sign * 0.25f);
    }
}

TEST(AudioMixer, PlayRestartsTheMainVoiceAndLeavesOneShotsAlone) {
    AudioMixer mixer(Rate);
    const int source = mixer.AddSource();
    mixer.PlayMain(source, Constant(0.25f, 100), false);
    mixer.PlayOneShot(source, Constant(0.125f, 100), 1);
    Render(mixer, 50);
    // Starts the main voice over after 50 frames. Its old 0.25 must be gone, or the first frame
    // would read 0.875 instead of 0.5 + 0.125.
    mixer.PlayMain(source, Constant(0.5f, 100), false);
    EXPECT_EQ(mixer.ActiveVoices(), 2);
    const std::vector<float> left = Render(mixer, 100);
    EXPECT_FLOAT_EQ(left[0], 0.625f);
    // The one-shot had 50 frames left at the restart, so by frame 60 only the main voice sounds.
    EXPECT_FLOAT_EQ(left[60], 0.5f) << "the one-shot ended at its own time";
    EXPECT_FLOAT_EQ(left[99], 0.5f);
}

TEST(AudioMixer, LoopsWrapUntilStoppedAndStopSilencesEveryVoiceOfTheSource) {
    AudioMixer mixer(Rate);
    const int music = mixer.AddSource();
    const int effects = mixer.AddSource();
    std::vector<float> steps{0.1f, 0.2f, 0.3f, 0.4f};
    mixer.PlayMain(music, AudioClip::Create("loop", steps, Rate), true);
    mixer.PlayOneShot(music, Constant(0.01f, 1000), 1);
    mixer.PlayOneShot(effects, Constant(0.5f, 1000), 1);
    // Both one-shots are 1000 samples long and run out during the skip, so the next frame is the
    // loop alone, at its third step: 4002 leaves 2 when divided by 4.
    mixer.Skip(4 * 1000 + 2);  // a thousand turns of the loop and two samples
    EXPECT_TRUE(mixer.IsPlaying(music));
    mixer.Stop(effects);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.3f);
    mixer.Stop(music);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(SoundingFrames(Render(mixer, 10)), 0);
}

TEST(AudioMixer, AFullPoolGivesUpItsOldestOneShotAndKeepsTheLoop) {
    AudioMixer mixer(Rate);
    const int music = mixer.AddSource();
    const int effects = mixer.AddSource();
    mixer.PlayMain(music, Constant(0.001f, 10), true);
    // With the loop this fills every voice, so the next one-shot must push one out. The loop was
    // started first, so choosing by age alone would drop the music.
    for (int i = 0; i < AudioMixer::MaxVoices - 1; ++i) mixer.PlayOneShot(effects, Constant(0.001f, 1000), 1);
    mixer.PlayOneShot(effects, Constant(0.5f, 10), 1);
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::MaxVoices);
    // The sum is the new 0.5 plus MaxVoices - 1 quiet voices, the loop among them: one old
    // one-shot has gone.
    EXPECT_NEAR(Render(mixer, 1)[0], 0.5f + 0.001f * AudioMixer::MaxVoices - 0.001f, 1e-5f) << "the newest got in";
    mixer.Stop(effects);
    EXPECT_TRUE(mixer.IsPlaying(music));
}

TEST(AudioMixer, RemovedSourcesFallSilentAndUnknownOnesAreIgnored) {
    AudioMixer mixer(Rate);
    const int source = mixer.AddSource();
    mixer.PlayOneShot(source, Constant(0.5f, 100), 1);
    mixer.RemoveSource(source);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    // Three requests that must not start a voice: a source already removed, a number never handed
    // out, and a valid source given a clip with no samples.
    mixer.PlayOneShot(source, Constant(0.5f, 100), 1);
    mixer.PlayOneShot(42, Constant(0.5f, 100), 1);
    mixer.PlayOneShot(mixer.AddSource(), AudioClip::Create("empty", {}, Rate), 1);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

}  // namespace
