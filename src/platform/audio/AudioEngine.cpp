// Device, silent clock and the frame's top-up of the queue.
#include "platform/audio/AudioEngine.h"

#include <cmath>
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
    AudioOutput output;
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

bool AudioEngine::HasDevice() { return state().output.isOpen(); }

void AudioEngine::CatchUpSilently() {
    State& s = state();
    if (s.output.isOpen()) return;
    const double now = Time::unscaledTime;
    if (now < s.silentClock) s.silentClock = now;  // the clock was reset
    const auto frames = int64_t(std::floor((now - s.silentClock) * SampleRate));
    if (frames <= 0) return;
    s.mixer.Skip(frames);
    s.silentClock += double(frames) / SampleRate;
}

bool AudioEngine::Open() {
    State& s = state();
    if (Application::isHeadless) return false;
    if (s.output.isOpen()) return true;
    CatchUpSilently();
    std::string error;
    if (!s.output.Open(SampleRate, error)) {
        if (!s.toldSilent) Debug::Log("Audio: no sound device could be opened (" + error + "); the game runs silent");
        s.toldSilent = true;
        s.silentClock = Time::unscaledTime;
        return false;
    }
    s.scratch.assign(2 * size_t(QueueAheadFrames), 0.0f);
    s.mixer.SetLive(true);
    Debug::Log("Audio: sound through the " + s.output.driverName() + " driver");
    return true;
}

void AudioEngine::Pump() {
    State& s = state();
    if (!s.output.isOpen()) {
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
    if (!s.output.isOpen()) return;
    s.output.Close();
    s.mixer.SetLive(false);
    s.silentClock = Time::unscaledTime;
}

void AudioEngine::RenderMix(float* stereo, int frames) { state().mixer.Render(stereo, frames, AudioListener::volume); }

}  // namespace engine
