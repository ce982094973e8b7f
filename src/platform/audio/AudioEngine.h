// The process's one mixer and its way out. Windowed runs open the sound device and top it up
// once a frame; headless runs and machines with no device play silent, and the mixer's clock
// then follows the unscaled frame clock, so sounds still end when they would have been heard.
#pragma once
#include "platform/audio/AudioMixer.h"

namespace engine {

class AudioEngine {
public:
    static constexpr int SampleRate = 44100;

    // The mixer, brought up to the present first when nothing drains it.
    static AudioMixer& Mixer();

    // Opens the device (never in a headless run). Without one the game runs silent and says
    // so in one log line. Returns whether sound is heard.
    static bool Open();
    // The same on a worker, so that the start never waits on the sound system (ALSA can take
    // a tenth of a second to fail). The mix stays silent until Pump finds the device open.
    static void OpenInBackground();
    // Once a frame: fills the device queue a little ahead.
    static void Pump();
    static void Close();
    static bool HasDevice();

    // Mixes the next frames with the listener's volume: what the device would be given.
    static void RenderMix(float* stereo, int frames);

private:
    static void CatchUpSilently();
    static bool StartOpening();  // false when there is nothing to open
    static bool TakeOpened();
};

}  // namespace engine
