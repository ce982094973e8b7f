// A controller's raw state as the game's pad buttons: the buttons as they are, stick directions
// past a dead zone and triggers past half-way. What each button does is the game's bindings'.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/input/GamepadButton.h"

namespace engine {

// One controller's buttons and axes in SDL's standard layout; axes -32768..32767, stick y down.
struct GamepadState {
    bool a = false, b = false, x = false, y = false, back = false, start = false;
    bool leftStick = false, rightStick = false, leftShoulder = false, rightShoulder = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    int16_t leftX = 0, leftY = 0, rightX = 0, rightY = 0, leftTrigger = 0, rightTrigger = 0;
};

class GamepadMapping {
public:
    using ButtonSet = std::array<bool, std::size_t(GamepadButton::Count)>;
    static constexpr int16_t kStickDeadZone = 11500;    // about 35 % of full tilt
    static constexpr int16_t kTriggerThreshold = 16000;  // about half pressed

    // Sets (never clears) the buttons this state holds.
    static void AddHeldButtons(const GamepadState& pad, ButtonSet& held);
};

}  // namespace engine
