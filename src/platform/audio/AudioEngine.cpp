// Device, silent clock and the frame's top-up of the queue.
#include "platform/audio/AudioEngine.h"

#include <cmath>
#include <future>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// About 70 ms kept queued: three device buffers, enough to ride out a slow frame.
constexpr int QueueAheadFrames = 3072;

struct State {
    AudioMixer mixer{AudioEngine::SampleRate};
    AudioOutput output;   // the opener's alone while `opening` is valid
    std::string openError;
    std::future<bool> opening;
    bool live = false;    // the device is open and fed by Pump
    std::vector<float> scratch;
    double silentClock = 0;  // unscaled time up to which a silent mixer has been advanced
    bool toldSilent = false;
};

State& state() {
    static State* s = new State();  // outlives every component destroyed at exit
    return *s;
}
}  // namespace

AudioMixer& AudioEngine::Mixer() {
    CatchUpSilently();
    return state().mixer;
}

bool AudioEngine::HasDevice() { return state().live; }

void AudioEngine::CatchUpSilently() {
    State& s = state();
    if (s.live) return;
    const double now = Time::unscaledTime;
    if (now < s.silentClock) s.silentClock = now;  // the clock was reset
    const auto frames = int64_t(std::floor((now - s.silentClock) * SampleRate));
    if (frames <= 0) return;
    s.mixer.Skip(frames);
    s.silentClock += double(frames) / SampleRate;
}

bool AudioEngine::StartOpening() {
    State& s = state();
    if (Application::isHeadless || s.live) return false;
    if (s.opening.valid()) return true;
    CatchUpSilently();
    s.opening = std::async(std::launch::async, [&s] {
        const bool opened = s.output.Open(SampleRate, s.openError);
        AudioOutput::ForgetThisThread();
        return opened;
    });
    return true;
}

// Back on the main thread with the opener's result: from here the device is fed, or the game
// stays silent.
bool AudioEngine::TakeOpened() {
    State& s = state();
    if (!s.opening.get()) {
        if (!s.toldSilent) Debug::Log("Audio: no sound device could be opened (" + s.openError + "); the game runs silent");
        s.toldSilent = true;
        return false;
    }
    CatchUpSilently();  // the mix starts at the present, as if it had played all along
    s.scratch.assign(2 * size_t(QueueAheadFrames), 0.0f);
    s.mixer.SetLive(true);
    s.live = true;
    Debug::Log("Audio: sound through the " + s.output.driverName() + " driver");
    return true;
}

bool AudioEngine::Open() {
    if (!StartOpening()) return state().live;
    return TakeOpened();
}

void AudioEngine::OpenInBackground() { StartOpening(); }

void AudioEngine::Pump() {
    State& s = state();
    if (s.opening.valid() && s.opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpened();
    if (!s.live) {
        CatchUpSilently();
        return;
    }
    const int frames = QueueAheadFrames - s.output.QueuedFrames();
    if (frames <= 0) return;
    RenderMix(s.scratch.data(), frames);
    s.output.Queue(s.scratch.data(), frames);
}

void AudioEngine::Close() {
    State& s = state();
    if (s.opening.valid() && s.opening.get()) s.output.Close();  // opened before any frame took it up
    if (!s.live) return;
    s.output.Close();
    s.mixer.SetLive(false);
    s.live = false;
    s.silentClock = Time::unscaledTime;
}

void AudioEngine::RenderMix(float* stereo, int frames) { state().mixer.Render(stereo, frames, AudioListener::volume); }

}  // namespace engine
