// Game controllers drive the keyboard path: which keys a controller's state holds down.
//   left stick, d-pad   -> arrow keys (move)
//   A                   -> Z (pass / switch footballer)
//   B                   -> X (shot / tackle)
//   X or RB             -> C (sprint)
//   Y                   -> S (cross)
//   LB or RT            -> D (power shot)
//   Start               -> Escape (pause)
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/input/KeyCode.h"

namespace engine {

// One controller's buttons and axes in SDL's standard layout; axes -32768..32767, stick y down.
struct GamepadState {
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false, start = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    int16_t leftX = 0, leftY = 0, rightTrigger = 0;
};

class GamepadMapping {
public:
    using KeySet = std::array<bool, std::size_t(KeyCode::Count)>;
    static constexpr int16_t kStickDeadZone = 11500;    // about 35 % of full tilt
    static constexpr int16_t kTriggerThreshold = 16000;  // about half pressed

    // Sets (never clears) the keys this state holds.
    static void AddHeldKeys(const GamepadState& pad, KeySet& held);
};

}  // namespace engine
