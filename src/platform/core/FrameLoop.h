// Runs one frame of the world in the engine's fixed order. Platform services hook in here.
#pragma once
#include <functional>

namespace engine {

class FrameLoop {
public:
    struct Hooks {
        std::function<void(float)> physicsStep;  // one fixed step of the given length
        std::function<void()> dispatchContacts;  // contact-enter callbacks, after the step
        std::function<void()> inputSnapshot;     // freezes this frame's input
        std::function<void()> render;
        std::function<void()> beginGUI, endGUI;  // around the OnGUI pass
    };
    static Hooks& hooks() { return hooks_; }

    // Advances the clock by realDeltaSeconds (clamped to Time::maximumDeltaTime) and runs a frame.
    static void RunFrame(float realDeltaSeconds);

private:
    static void AdvanceClock(float realDeltaSeconds);
    static void RunFixedSteps();
    static inline Hooks hooks_;
};

}  // namespace engine
