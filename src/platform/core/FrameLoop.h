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
        // After LateUpdate, before render: observers of the finished frame (replay recording).
        std::function<void()> afterLateUpdate;
        // Asked before each frame: true holds the world still for that frame (an instant replay
        // showing). A held frame runs only heldFrame, the render and the canvases: no world
        // phase, no scaled time, so the world goes on afterwards exactly as it would have.
        std::function<bool()> holdWorld;
        std::function<void()> heldFrame;
    };
    static Hooks& hooks() { return hooks_; }

    // Advances the clock by realDeltaSeconds (clamped to Time::maximumDeltaTime) and runs a frame.
    static void RunFrame(float realDeltaSeconds);
    // The last frame run was held (see Hooks::holdWorld).
    static bool lastFrameHeld() { return lastFrameHeld_; }

private:
    static void AdvanceClock(float realDeltaSeconds);
    static void RunFixedSteps();
    static void RunHeldFrame(float realDeltaSeconds);
    static void AdvanceUnscaledClock(float realDeltaSeconds);
    static inline bool lastFrameHeld_ = false;
    static inline Hooks hooks_;
};

}  // namespace engine
