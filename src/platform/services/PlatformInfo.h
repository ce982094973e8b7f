// Which kind of device the game runs as: the touch (phone) platform or desktop. Set by --touch.
#pragma once

namespace engine {

class PlatformInfo {
public:
    // The game's phone paths (on-screen joystick, rewarded videos, review prompt) run when true.
    static bool IsTouch();
    static void SetTouch(bool touch);
};

}  // namespace engine
