// The controlled footballer's pointer, placed after the camera has moved.
#include "presentation/ControlMarker.h"

#include <algorithm>

#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Varnel::Dorvalo {
namespace {

using engine::IconShape;
using engine::Vector2;
using engine::Vector3;

constexpr float HeadTop = 2.3f;   // metres above the feet where the pointer's tip hangs
constexpr float EdgeMargin = 0.04f;  // of the screen height, between pointer and screen edge
constexpr int GuiDepth = 20;
const engine::Color Gold(1.0f, 0.85f, 0.1f, 1);

}  // namespace

bool ControlMarker::ShowsIn(Gameplay::GameStates state) {
    using Gameplay::GameStates;
    switch (state) {
        case GameStates::Play:
        case GameStates::ReadyToStart:
        case GameStates::OutThrow:
        case GameStates::GoalKick:
        case GameStates::CornerKick: return true;
        default: return false;
    }
}

ControlMarker::Placement ControlMarker::Place(Vector3 screen, float width, float height) {
    const float size = SizePerScreenHeight * height;
    const float margin = EdgeMargin * height + size / 2;
    const float top = HudBandHeight * height / engine::Canvas::ReferenceHeight + margin;
    Placement p;
    // The pointer sits just above the head, its tip toward him.
    Vector2 at{screen.x, height - screen.y - size / 2};
    if (screen.z <= 0) at = {width - at.x, height};  // behind the camera: mirrored, toward the near side
    const float x = std::clamp(at.x, margin, width - margin);
    const float y = std::clamp(at.y, top, height - margin);
    p.centre = {x, y};
    p.atEdge = x != at.x || y != at.y;
    if (!p.atEdge) return p;
    // Point along the larger way out of the free area.
    const float dx = at.x - x, dy = at.y - y;
    if (std::abs(dx) > std::abs(dy))
        p.shape = dx < 0 ? IconShape::PointerLeft : IconShape::PointerRight;
    else
        p.shape = dy < 0 ? IconShape::PointerUp : IconShape::PointerDown;
    return p;
}

void ControlMarker::LateUpdate() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    const Gameplay::TeamControl* team = match ? match->PlayerTeam : nullptr;
    shown_ = nullptr;
    if (!team || team->InControlPlayer < 0 || !ShowsIn(match->GameState) || match->Pause) return;
    shown_ = team->Players[size_t(team->InControlPlayer)];
    if (last_ && shown_ != last_) pulse_ = PulseSeconds;
    last_ = shown_;
    pulse_ = std::max(0.0f, pulse_ - engine::Time::unscaledDeltaTime);
}

void ControlMarker::OnGUI() {
    const Gameplay::CameraControl* camera = Gameplay::CameraControl::MainCameraControl;
    if (!shown_ || !camera || !camera->MyCamera || !engine::GUI::skin) return;
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    const Vector3 head = shown_->transform()->position() + Vector3(0, HeadTop, 0);
    const Placement p = Place(camera->MyCamera->WorldToScreenPoint(head), w, h);
    // A pulse swells the pointer and lets it settle back.
    const float swell = 1 + 0.8f * (pulse_ / PulseSeconds);
    const float size = SizePerScreenHeight * h * swell;
    // The four pointers are asked for once: a request builds its cache key, which allocates.
    static const std::shared_ptr<engine::Sprite> pointers[] = {
        engine::SpritePainter::Icon(IconShape::PointerDown, Gold, 64), engine::SpritePainter::Icon(IconShape::PointerUp, Gold, 64),
        engine::SpritePainter::Icon(IconShape::PointerLeft, Gold, 64),
        engine::SpritePainter::Icon(IconShape::PointerRight, Gold, 64)};
    static_assert(int(IconShape::PointerRight) - int(IconShape::PointerDown) == 3, "the pointers are in this order");
    engine::GUI::depth = GuiDepth;
    engine::GUI::DrawSprite({p.centre.x - size / 2, p.centre.y - size / 2, size, size},
                            pointers[int(p.shape) - int(IconShape::PointerDown)].get());
}

}  // namespace Varnel::Dorvalo
