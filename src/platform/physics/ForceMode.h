// How Rigidbody::AddForce and AddTorque interpret their vector.
#pragma once

namespace engine {

enum class ForceMode {
    Force = 0,           // newtons, applied over the next physics step
    Impulse = 1,         // newton-seconds, applied at once
    VelocityChange = 2,  // metres per second added at once, mass ignored
    Acceleration = 5,    // metres per second squared over the next physics step, mass ignored
};

}  // namespace engine
