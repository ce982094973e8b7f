// The ball's ring, placed after the camera has moved.
#include "presentation/BallHalo.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/gui/GUI.h"
#include "platform/gui/SpritePainter.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "presentation/ControlMarker.h"

namespace Varnel::Dorvalo {
namespace {
// Decides after each update whether the ball looks too small, then paints a marker over it in the
// GUI pass. LateUpdate projects the ball and leaves the result in screen_ and shown_; OnGUI only
// reads them, and a shown_ of 0 draws nothing. RingRadius does the size test without touching that
// state.
constexpr int GuiDepth = 22;  // under the pointer and the prompts
constexpr float RimShare = 0.3f;
}  // namespace

float BallHalo::RingRadius(engine::Vector3 screen, float ballRadius, float fieldOfView, float screenHeight) {
    if (screen.z <= 0) return 0;
    const float pixelsPerMetre = screenHeight / (2 * std::tan(fieldOfView * engine::Mathf::Deg2Rad / 2) * screen.z);
    const float minimum = MinRadiusPerHeight * screenHeight;
    return ballRadius * pixelsPerMetre >= minimum ? 0 : minimum;
}

void BallHalo::LateUpdate() {
    // Cleared first so that an early return below hides the previous frame's ring.
    shown_ = 0;
    if (engine::Application::isUnwatched) return;
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    const Gameplay::CameraControl* camera = Gameplay::CameraControl::MainCameraControl;
    const Gameplay::Ball* ball = Gameplay::Ball::MainBall;
    if (!match || !camera || !camera->MyCamera || !ball || match->Pause || !ControlMarker::ShowsIn(match->GameState))
        return;
    screen_ = camera->MyCamera->WorldToScreenPoint(ball->transform()->position());
    shown_ = RingRadius(screen_, BallRadius, camera->MyCamera->fieldOfView, float(engine::Screen::height));
}

void BallHalo::OnGUI() {
    if (shown_ <= 0 || !engine::GUI::skin) return;
    // The projected y counts up from the bottom of the screen, while the GUI counts down from the
    // top.
    const float x = screen_.x, y = float(engine::Screen::height) - screen_.y;
    const float outer = shown_ * (1 + RimShare);
    // Asked for once: a request builds its cache key, which allocates.
    static const std::shared_ptr<engine::Sprite> rim = engine::SpritePainter::Ring(engine::Color(0.05f, 0.05f, 0.08f, 0.75f), 64, 14);
    static const std::shared_ptr<engine::Sprite> ring = engine::SpritePainter::Ring(engine::Color(1, 1, 1, 0.95f), 64, 10);
    engine::GUI::depth = GuiDepth;
    // The wider rim is drawn first so that the light ring lies over it.
    engine::GUI::DrawSprite({x - outer, y - outer, 2 * outer, 2 * outer}, rim.get());
    engine::GUI::DrawSprite({x - shown_, y - shown_, 2 * shown_, 2 * shown_}, ring.get());
}

}  // namespace Varnel::Dorvalo
