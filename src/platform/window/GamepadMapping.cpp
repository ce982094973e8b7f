// Controller state to keys.
#include "platform/window/GamepadMapping.h"

namespace engine {

void GamepadMapping::AddHeldKeys(const GamepadState& pad, KeySet& held) {
    auto hold = [&](bool down, KeyCode key) {
        if (down) held[std::size_t(key)] = true;
    };
    hold(pad.a, KeyCode::Z);
    hold(pad.b, KeyCode::X);
    hold(pad.x || pad.rightShoulder, KeyCode::C);
    hold(pad.y, KeyCode::S);
    hold(pad.leftShoulder || pad.rightTrigger > kTriggerThreshold, KeyCode::D);
    hold(pad.start, KeyCode::Escape);
    hold(pad.dpadUp || pad.leftY < -kStickDeadZone, KeyCode::UpArrow);
    hold(pad.dpadDown || pad.leftY > kStickDeadZone, KeyCode::DownArrow);
    hold(pad.dpadLeft || pad.leftX < -kStickDeadZone, KeyCode::LeftArrow);
    hold(pad.dpadRight || pad.leftX > kStickDeadZone, KeyCode::RightArrow);
}

}  // namespace engine
