// Keeps a joystick button's collider under the button as the canvas draws it, so that the rays
// from the event camera still find it after the screen changes shape (resize, fullscreen).
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class JoystickHitArea : public engine::Component {
public:
    engine::RectTransform* Shape = nullptr;  // the drawn element the collider stands under
    engine::Camera* EventCamera = nullptr;   // the camera the button's rays come from
    float Depth = 100;                       // distance of the collider in front of the camera

    void Update() override;
};

}  // namespace Varnel::Dorvalo::UI
