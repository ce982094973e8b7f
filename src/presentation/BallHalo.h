// Keeps the ball readable from every camera height: when it would show smaller than a few pixels
// across, a light ring with a dark rim is drawn round it, so a ball at a footballer's feet or far
// across the pitch is still found at a glance.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo {

class BallHalo : public engine::Component {
public:
    float BallRadius = 0.22f;                   // metres
    static constexpr float MinRadiusPerHeight = 0.012f;  // the smallest the ball may read, as a share of the screen height

    // The ring's radius in pixels for a ball seen at `screen` (z: depth) with the camera's
    // vertical field of view, or 0 when the ball reads well enough on its own or is behind.
    static float RingRadius(engine::Vector3 screen, float ballRadius, float fieldOfView, float screenHeight);

    float Shown() const { return shown_; }

    void LateUpdate() override;
    void OnGUI() override;

private:
    engine::Vector3 screen_;
    float shown_ = 0;
};

}  // namespace Varnel::Dorvalo
