// Run-wide facts and requests: headless or windowed, and the request to quit.
#pragma once

namespace engine {

class Application {
public:
    static inline bool isHeadless = true;  // no window, no audio device, nothing drawn
    // Nobody sees this run (a simulated match): the GUI pass and painted pictures are skipped.
    // Nothing the game decides may depend on them, so a run plays the same either way.
    static inline bool isUnwatched = false;
    static void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    static bool quitRequested() { return quitRequested_; }
    static int exitCode() { return exitCode_; }
    static void ResetQuit() { quitRequested_ = false; exitCode_ = 0; }

private:
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
};

}  // namespace engine
