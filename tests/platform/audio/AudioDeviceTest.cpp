// The real SDL device path: the disk driver receives the mix as raw float PCM, and a driver
// that cannot open leaves the game silent with a single log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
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

TEST(AudioDevice, TheDiskDriverReceivesTheMixAsFloatPcm) {
    ScratchDir dir;
    const std::string file = dir.File("mix.raw");
    {
        DeviceRun run("disk", file);
        ASSERT_TRUE(AudioEngine::Open());
        EXPECT_TRUE(AudioEngine::HasDevice());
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
