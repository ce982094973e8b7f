// Press and hold of a joystick button from touches (touch platform) or the mouse (desktop).
#include "gameplay/JoystickButton.h"

#include "gameplay/Joystick.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/PlatformInfo.h"

namespace Varnel::Dorvalo::UI {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void JoystickButton::Start() {
    Hold = false;
    MyJoystick = Joystick::GeneralJoystick;
    pressedLine_ = gameObject()->name + "- Pressed";
    holdLine_ = gameObject()->name + "- Hold";
}

void JoystickButton::Update() {
    Hold = false;
    Pressed = false;
    HitPosition = Vector3::zero();
    if (engine::PlatformInfo::IsTouch())
        SampleTouches();
    else
        SampleMouse();
    if (ButtonShape) ButtonShape->localScale = Hold ? Vector3::one() * HeldScale : Vector3::one();
}

void JoystickButton::SampleTouches() {
    bool touched = false;
    // Every finger is tested; a later finger on the button overwrites the hit point.
    for (int i = 0; i < Input::touchCount(); ++i)
        touched = Touches(Input::GetTouch(i).position) || touched;
    // A touch build on a desktop plays with the held left button as its one finger. Touch
    // screens also send mouse events for their fingers, so the mouse counts only without them.
    if (Input::touchCount() == 0 && Input::GetMouseButton(0)) touched = Touches(Input::mousePosition());
    if (!touched) {
        Hold = PreHold = false;
        return;
    }
    // A finger that slides onto the button presses it too.
    if (!PreHold) MarkPressed();
    Hold = PreHold = true;
    engine::Debug::Log(holdLine_);
}

void JoystickButton::SampleMouse() {
    if (!Touches(Input::mousePosition())) {
        Hold = PreHold = false;
        return;
    }
    if (Input::GetMouseButtonDown(0)) MarkPressed();
    if (Input::GetMouseButton(0)) MarkHeld();
}

void JoystickButton::MarkPressed() {
    Pressed = true;
    engine::Debug::Log(pressedLine_);
}

void JoystickButton::MarkHeld() {
    Hold = true;
    engine::Debug::Log(holdLine_);
}

bool JoystickButton::Touches(Vector2 screenPoint) {
    const engine::Camera* camera = RayCamera();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    static const int uiMask = engine::LayerMask::GetMask("UI");
    engine::Physics::RaycastAll(ray.origin, ray.direction, hits_, engine::Physics::Infinity, uiMask);
    for (const engine::RaycastHit& hit : hits_) {
        if (hit.collider && hit.collider->gameObject() == gameObject()) {
            HitPosition = hit.point;
            return true;
        }
    }
    return false;
}

engine::Camera* JoystickButton::RayCamera() const { return EventCamera ? EventCamera : engine::Camera::main(); }

}  // namespace Varnel::Dorvalo::UI
