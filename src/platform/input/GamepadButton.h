// Buttons of a game controller in SDL's standard layout. Stick directions and triggers count as
// buttons once pushed past a threshold, so every control of the pad can be bound to an action.
#pragma once

namespace engine {

enum class GamepadButton {
    None,
    A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    Count
};

// "PadA", "PadStart", "PadRightTrigger", ... for scripts, the store and logs; None when unknown.
GamepadButton GamepadButtonFromName(const char* name);
const char* GamepadButtonName(GamepadButton button);

}  // namespace engine
