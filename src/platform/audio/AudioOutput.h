// The sound device: SDL's audio queue, fed from the main thread. No callback thread runs game
// code; the mixer is filled a little ahead of what the device has played.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class AudioOutput {
public:
    ~AudioOutput() { Close(); }

    // Opens the default device for interleaved stereo float at sampleRate (SDL converts to
    // what the device wants). On failure `error` says why and nothing stays open.
    bool Open(int sampleRate, std::string& error);
    // SDL keeps per-thread state (its error text) for every thread that calls it and frees it
    // only for threads it started itself: a thread of ours that opened the device calls this
    // before it ends.
    static void ForgetThisThread();
    void Close();
    bool isOpen() const { return device_ != 0; }
    const std::string& driverName() const { return driver_; }

    int QueuedFrames() const;
    void Queue(const float* stereo, int frames);

private:
    uint32_t device_ = 0;
    bool subsystem_ = false;
    std::string driver_;
};

}  // namespace engine
