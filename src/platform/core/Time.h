// The frame clock. Scaled time drives gameplay, delayed calls and fixed steps; unscaled time
// drives what must run while paused or in slow motion.
#pragma once

namespace engine {

class Time {
public:
    static inline float time = 0;               // scaled seconds since start
    static inline float deltaTime = 0;          // scaled seconds of this frame (fixed step inside FixedUpdate)
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;          // scaled time of the last fixed step
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the clock accepts
    static inline int frameCount = 0;

    // Scaled time in double precision, for comparisons that must not drift over long runs.
    static double preciseTime() { return preciseTime_; }

private:
    friend class FrameLoop;
    friend class World;
    static void Reset();
    static inline double preciseTime_ = 0;
    static inline double preciseUnscaled_ = 0;
    static inline double fixedAccumulator_ = 0;
};

}  // namespace engine
