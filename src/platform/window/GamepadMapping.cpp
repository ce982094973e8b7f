// Controller state to pad buttons.
#include "platform/window/GamepadMapping.h"

namespace engine {

// Adds one controller's held buttons to the caller's set. Because entries are only ever set,
// calling it for several controllers in turn gives their union, and the caller must start from an
// all-false set.
void GamepadMapping::AddHeldButtons(const GamepadState& pad, ButtonSet& held) {
    auto hold = [&](bool down, GamepadButton button) {
        if (down) held[std::size_t(button)] = true;
    };
    using B = GamepadButton;
    hold(pad.a, B::A);
    hold(pad.b, B::B);
    hold(pad.x, B::X);
    hold(pad.y, B::Y);
    hold(pad.back, B::Back);
    hold(pad.start, B::Start);
    hold(pad.leftStick, B::LeftStick);
    hold(pad.rightStick, B::RightStick);
    hold(pad.leftShoulder, B::LeftShoulder);
    hold(pad.rightShoulder, B::RightShoulder);
    hold(pad.dpadUp, B::DpadUp);
    hold(pad.dpadDown, B::DpadDown);
    hold(pad.dpadLeft, B::DpadLeft);
    hold(pad.dpadRight, B::DpadRight);
    // Strictly above, so a reading of exactly 16000 is not yet a press.
    hold(pad.leftTrigger > kTriggerThreshold, B::LeftTrigger);
    hold(pad.rightTrigger > kTriggerThreshold, B::RightTrigger);
    // Axes are tested separately, so a diagonal tilt can hold two directions. At leftY -11501 up
    // is held; at -11500 it is not.
    hold(pad.leftY < -kStickDeadZone, B::LeftStickUp);
    hold(pad.leftY > kStickDeadZone, B::LeftStickDown);
    hold(pad.leftX < -kStickDeadZone, B::LeftStickLeft);
    hold(pad.leftX > kStickDeadZone, B::LeftStickRight);
    hold(pad.rightY < -kStickDeadZone, B::RightStickUp);
    hold(pad.rightY > kStickDeadZone, B::RightStickDown);
    hold(pad.rightX < -kStickDeadZone, B::RightStickLeft);
    hold(pad.rightX > kStickDeadZone, B::RightStickRight);
}

}  // namespace engine
