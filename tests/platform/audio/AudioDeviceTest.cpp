// The real SDL device path: the disk driver receives the mix as raw float PCM, and a driver
// that cannot open leaves the game silent with a single log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "support/ScopedEnv.h"
#include "support/ScratchDir.h"

namespace {

using engine::AudioEngine;

// A windowed run's device settings for one test, undone afterwards.
class DeviceRun {
public:
    DeviceRun(const char* driver, const std::string& file)
        : driver_("SDL_AUDIODRIVER", driver), file_("SDL_DISKAUDIOFILE", file.c_str()) {
        engine::Application::isHeadless = false;
    }
    ~DeviceRun() {
        AudioEngine::Close();
        engine::Application::isHeadless = true;
    }

private:
    ScopedEnv driver_, file_;
};

std::vector<float> AsFloats(const std::string& bytes) {
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// The game's start opens the device on a worker and the frames take it up; tests may open it at once.
class DiskDriverMix : public testing::TestWithParam<bool> {};

TEST_P(DiskDriverMix, TheDiskDriverReceivesTheMixAsFloatPcm) {
    ScratchDir dir;
    const std::string file = dir.File("mix.raw");
    {
        DeviceRun run("disk", file);
        if (GetParam()) {
            AudioEngine::OpenInBackground();
            for (int i = 0; i < 400 && !AudioEngine::HasDevice(); ++i) {
                AudioEngine::Pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } else {
            ASSERT_TRUE(AudioEngine::Open());
        }
        ASSERT_TRUE(AudioEngine::HasDevice());
        engine::AudioMixer& mixer = AudioEngine::Mixer();
        const int source = mixer.AddSource();
        std::vector<float> tone(AudioEngine::SampleRate / 10);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(6.2831853f * 440 * float(i) / AudioEngine::SampleRate);
        mixer.PlayOneShot(source, engine::AudioClip::Create("tone", tone, AudioEngine::SampleRate), 1);
        for (int i = 0; i < 30; ++i) {
            AudioEngine::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        mixer.RemoveSource(source);
    }
    EXPECT_FALSE(AudioEngine::HasDevice());
    const std::vector<float> pcm = AsFloats(dir.Read("mix.raw"));
    ASSERT_GT(pcm.size(), size_t(AudioEngine::SampleRate / 10) * 2);
    float peak = 0;
    for (float s : pcm) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}
INSTANTIATE_TEST_SUITE_P(AudioDevice, DiskDriverMix, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenedInBackground" : "OpenedAtOnce"; });

// A clip still being synthesised holds its voice silent: the device is fed at once (a mix
// that waited would hang here), and the sound follows once the worker has made it.
TEST(AudioDevice, ADeferredClipNeverStallsTheMixAndIsHeardOnceMade) {
    ScratchDir dir;
    const std::string file = dir.File("mix.raw");
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    const int count = AudioEngine::SampleRate / 10;
    const engine::AudioClipPtr clip = engine::AudioClip::CreateDeferred("held", count, AudioEngine::SampleRate, [gate, count] {
        gate.wait();
        return std::vector<float>(size_t(count), 0.5f);
    });
    {
        DeviceRun run("disk", file);
        ASSERT_TRUE(AudioEngine::Open());
        engine::AudioMixer& mixer = AudioEngine::Mixer();
        const int source = mixer.AddSource();
        mixer.PlayOneShot(source, clip, 1);
        EXPECT_FLOAT_EQ(clip->length(), 0.1f);
        for (int i = 0; i < 5; ++i) AudioEngine::Pump();
        EXPECT_FALSE(clip->ready());
        release.set_value();
        for (int i = 0; i < 200 && !clip->ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(clip->ready());
        for (int i = 0; i < 30; ++i) {
            AudioEngine::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        mixer.RemoveSource(source);
    }
    const std::vector<float> pcm = AsFloats(dir.Read("mix.raw"));
    const size_t loud = size_t(std::count_if(pcm.begin(), pcm.end(), [](float s) { return std::fabs(s) > 0.49f; }));
    EXPECT_EQ(loud, size_t(count) * 2);  // the whole clip, both channels, once
}

TEST(AudioDevice, NoDeviceMeansSilenceAndOneLogLine) {
    DeviceRun run("no-such-driver", "");
    engine::Debug::Capture log;
    EXPECT_FALSE(AudioEngine::Open());
    EXPECT_FALSE(AudioEngine::Open());
    EXPECT_FALSE(AudioEngine::HasDevice());
    size_t lines = 0;
    for (size_t at = log.Text().find("Audio: no sound device"); at != std::string::npos;
         at = log.Text().find("Audio: no sound device", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log.Text();
    EXPECT_TRUE(log.Contains("the game runs silent"));
}

TEST(AudioDevice, AHeadlessRunNeverOpensADevice) {
    engine::Debug::Capture log;
    EXPECT_FALSE(AudioEngine::Open());
    EXPECT_FALSE(AudioEngine::HasDevice());
    EXPECT_TRUE(log.Text().empty());
}

}  // namespace
