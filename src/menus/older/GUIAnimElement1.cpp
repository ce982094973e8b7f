// Floating GUI element.
#include "menus/older/GUIAnimElement1.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUISkin.h"
#include "platform/render/Screen.h"
#include "presentation/GeneralHelper.h"

namespace Varnel::Dorvalo::UI {

// Ages a short-lived GUI element and draws it at a size and colour that follow its age. Update
// turns Life into Scale, TextColor and a new position; OnGUI reads those results.
void GUIAnimElement1::Start() { Life = 0; }

void GUIAnimElement1::Update() {
    Life += engine::Time::deltaTime;
    if (Life >= LifeTime) engine::World::Destroy(gameObject());  // the rest of the frame still runs
    // Clamped because the last frame can overshoot LifeTime. With Life 0.5 of 2, t is 0.25, so a
    // scale going from 1 to 3 stands at 1.5.
    const float t = std::clamp(Life / LifeTime, 0.0f, 1.0f);
    Scale = StartScale + (EndScale - StartScale) * t;
    TextColor = engine::Color::Lerp(StartTextColor, EndTextColor, t);
    transform()->localPosition += Velocity * engine::Time::deltaTime;
}

void GUIAnimElement1::OnGUI() {
    engine::GUI::depth = GuiDepth;
    if (skin) engine::GUI::UseSkin(skin);
    engine::GUIStyle& label = (engine::GUI::skin ? *engine::GUI::skin : engine::GUISkin::Default()).label;
    // At Scale 1 and FontSize 0.04, a screen 1000 pixels wide gives 40 pixel text.
    label.fontSize = int(Scale * FontSize * float(engine::Screen::width));
    label.alignment = engine::TextAnchor::MiddleCenter;
    const engine::Vector3 p = transform()->localPosition, s = transform()->localScale;
    if (Background) {
        engine::GUI::color = TextColor;
        GeneralHelper::DrawCenterTexture({p.x, p.y}, {Scale * s.x, Scale * s.y}, Background);
        // Puts the shared tint back, so later drawing is not coloured by this element.
        engine::GUI::color = engine::Color::white();
    }
    // Turns the centre into a corner: centre x 500 and width 200 start the box at 400.
    if (!Text.empty()) GeneralHelper::DrawShadowText({p.x - s.x / 2, p.y - s.y / 2, s.x, s.y}, Text, TextColor);
}

}  // namespace Varnel::Dorvalo::UI
