// One button of the on-screen joystick (and its stick pad): finds the touches or the mouse on
// its collider with ray casts on the layer "UI" and keeps its press and hold flags.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class Joystick;

class JoystickButton : public engine::Component {
public:
    bool Hold = false;     // a touch (or the held left mouse button) is on the button this frame
    bool PreHold = false;  // touch platform: held in the previous frame
    bool Pressed = false;  // went down this frame
    Joystick* MyJoystick = nullptr;
    engine::Transform* ButtonShape = nullptr;  // drawn shape, shrunk while held
    engine::Vector3 HitPosition;               // where this frame's touch ray hit the collider
    // The canvas event camera; the scene may leave it empty to use the main camera, which is
    // the one the menu controller hands to its canvases.
    engine::Camera* EventCamera = nullptr;

    static constexpr float HeldScale = 0.9f;

    void Start() override;
    void Update() override;

private:
    bool Touches(engine::Vector2 screenPoint);
    void SampleTouches();
    void SampleMouse();
    void MarkPressed();
    void MarkHeld();
    engine::Camera* RayCamera() const;

    std::vector<engine::RaycastHit> hits_;  // reused every frame
    std::string pressedLine_;
    std::string holdLine_;
};

}  // namespace Varnel::Dorvalo::UI
