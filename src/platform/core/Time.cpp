// Frame clock reset.
#include "platform/core/Time.h"

namespace engine {

// Zeroes the clocks and the fixed-step accumulator, so no owed step carries over; maximumDeltaTime
// is left alone.
void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    preciseTime_ = preciseUnscaled_ = fixedAccumulator_ = 0;
}

}  // namespace engine
