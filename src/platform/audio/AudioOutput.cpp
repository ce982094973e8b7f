// SDL audio device and queue.
#include "platform/audio/AudioOutput.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {
// Plays sound by pushing samples into SDL's queue, with no callback. Open first closes what was
// open, then brings up the audio subsystem and the device; device_ and subsystem_ record how far
// it got, so Close undoes just that much and can be called twice.
constexpr int ChannelCount = 2;
constexpr int DeviceBufferFrames = 1024;

#if defined(__linux__)
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card libasound prints a screen of its own errors before the
// open fails; the game reports the failure once itself.
void QuietAlsa() {
    // RTLD_NOLOAD finds the library only if it is already in the process, so this runs after
    // SDL_InitSubSystem. The dlclose below gives back just the reference taken here.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
    dlclose(alsa);
}
#else
void QuietAlsa() {}
#endif
}  // namespace

bool AudioOutput::Open(int sampleRate, std::string& error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    QuietAlsa();
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = ChannelCount;
    want.samples = DeviceBufferFrames;
    SDL_AudioSpec have{};
    // The last 0 allows no format changes, so the frame size Queue and QueuedFrames count with
    // holds on any hardware.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // Copied before Close, whose SDL calls could replace the text.
        error = SDL_GetError();
        Close();
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::ForgetThisThread() { SDL_TLSCleanup(); }

void AudioOutput::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    driver_.clear();
}

int AudioOutput::QueuedFrames() const {
    // Bytes to stereo frames: 8192 / (4 * 2) = 1024.
    return device_ ? int(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * ChannelCount)) : 0;
}

void AudioOutput::Queue(const float* stereo, int frames) {
    if (device_ && frames > 0) SDL_QueueAudio(device_, stereo, Uint32(size_t(frames) * sizeof(float) * ChannelCount));
}

}  // namespace engine
