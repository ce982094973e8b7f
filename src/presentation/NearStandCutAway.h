// The stand on the cameras' side of the pitch is taken out of the picture whenever the camera
// is over it or behind its front (a low camera height, the ball near the near touch line), so
// it never stands between the camera and the play; wherever the camera sees it from the pitch
// side it stays.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Renderer;
}

namespace Varnel::Dorvalo {

class NearStandCutAway : public engine::Component {
public:
    float FrontZ = 0;  // the stand's front edge (its side of the pitch is -Z)
    static constexpr float Clearance = 1.5f;  // metres in front of the stand the camera must be

    // Whether a camera at depth `cameraZ` would have the stand between it and the pitch.
    static bool InTheWay(float cameraZ, float frontZ) { return cameraZ < frontZ + Clearance; }

    bool CutAway() const { return cut_; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Renderer* renderer_ = nullptr;
    bool cut_ = false;
};

}  // namespace Varnel::Dorvalo
