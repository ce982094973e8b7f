// The label follows its object through the match camera.
#include "presentation/ScorePointText.h"

#include "gameplay/CameraControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using engine::Color;
using engine::GUI;
using engine::Rect;

void ScorePointText::Update() {
    deltaY -= engine::Time::deltaTime;
    // The start value sets the lifetime: from 0.5 the label lasts 1.5 seconds of deltaTime.
    if (deltaY <= -1) engine::World::Destroy(gameObject());
}

void ScorePointText::OnGUI() {
    const auto* cameraControl = Varnel::Dorvalo::Gameplay::CameraControl::MainCameraControl;
    if (!cameraControl || !cameraControl->MyCamera) return;
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    engine::GUIStyle& label = GUI::skin->label;
    // The style belongs to the shared skin, so size and alignment are set again at each draw.
    label.fontSize = int(FontShare * w);
    label.alignment = engine::TextAnchor::MiddleCenter;
    const engine::Vector3 p = cameraControl->MyCamera->WorldToScreenPoint(transform()->position());
    // On a screen 1080 high, p.y 300 becomes 780 from the top; a falling deltaY lowers y, which
    // moves the label up.
    const float y = deltaY + h - p.y;  // screen y counts from the bottom
    const std::string text = "+" + std::to_string(Score);
    GUI::color = Color::black();
    // The shadow is drawn first, 2 pixels right and down, so the white text lands over it. The box
    // is centred near p.x and sits above y.
    GUI::Label(Rect(p.x - 0.06f * w + 2, y - 0.08f * h + 2, 0.12f * w + 4, 0.08f * h + 4), text);
    GUI::color = Color::white();
    GUI::Label(Rect(p.x - 0.06f * w, y - 0.08f * h, 0.12f * w + 4, 0.08f * h + 4), text);
    GUI::color = Color::white();
}
