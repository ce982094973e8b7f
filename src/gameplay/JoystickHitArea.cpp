// A joystick collider that follows its drawn shape.
#include "gameplay/JoystickHitArea.h"

#include "platform/core/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Varnel::Dorvalo::UI {
namespace {

// A static collider that moves is teleported at the next physics step, so only real moves count.
constexpr float MovedSqr = 0.01f * 0.01f;

}  // namespace

void JoystickHitArea::Update() {
    // Until the canvas has laid the shape out there is nothing to stand under.
    if (!Shape || !EventCamera || !Shape->canvas()) return;
    const engine::Vector2 gui = Shape->localToScreen().Apply(Shape->rect().center());
    const engine::Vector3 screen(gui.x, float(engine::Screen::height) - gui.y, Depth);  // GUI y runs down
    const engine::Vector3 world = EventCamera->ScreenToWorldPoint(screen);
    if ((world - transform()->position()).sqrMagnitude() > MovedSqr) transform()->SetPosition(world);
}

}  // namespace Varnel::Dorvalo::UI
