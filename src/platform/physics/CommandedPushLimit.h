// Keeps bodies moved by command from throwing a dynamic body out faster than they could.
// Internal to the physics module.
#pragma once

class btDispatcher;

namespace engine::bullet {

// After a substep: cuts back the velocity change of each dynamic body pushed by kinematic or
// mover bodies until, in the frame of every one of them, it leaves no faster than it came
// (plus what gravity and its own spin can add).
void LimitCommandedPushes(btDispatcher& dispatcher, float substep);

}  // namespace engine::bullet
