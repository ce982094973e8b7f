// Easing and drawing of the bar.
#include "presentation/ProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Screen.h"

using engine::Rect;

// The bar opens at its target, without easing up from the default fill.
void ProgressBar::Start() { TempAmount = Amount; }

// The step shrinks with the gap: at 0.02 s a frame, 6% of what remains is closed.
void ProgressBar::Update() { TempAmount += EaseRate * engine::Time::deltaTime * (Amount - TempAmount); }

ProgressBar::FillGeometry ProgressBar::Geometry(float w, float h) const {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 s = transform()->localScale;
    const float left = (p.x - s.x / 2) * w, top = (p.y - s.y / 2) * h;
    FillGeometry g;
    g.back = Rect(left, top, s.x * w, s.y * h);
    if (Vertical) {
        // GUI y grows downward, so the top edge drops by the empty share while the bottom stays
        // put. With p.y 0.5, s.y 0.4, fill 0.25 and h 1000, the fill runs from 600 to 700, where
        // the back also ends.
        g.fill = Rect(left, (p.y - s.y / 2 + s.y * (1 - TempAmount)) * h, s.x * w, s.y * TempAmount * h);
        g.texCoords = Rect(0, 0, 1, TempAmount);
    } else {
        g.fill = Rect(left, top, s.x * TempAmount * w, s.y * h);
        g.texCoords = Rect(0, 0, TempAmount, 1);
    }
    return g;
}

void ProgressBar::OnGUI() {
    using engine::GUI;
    GUI::depth = Depth;
    const FillGeometry g = Geometry(float(engine::Screen::width), float(engine::Screen::height));
    GUI::DrawTexture(g.back, BarBack1);
    GUI::color = EndColor;
    GUI::DrawTextureWithTexCoords(g.fill, Bar1, g.texCoords);
    // The GUI colour is shared, so the tint must not reach later drawing.
    GUI::color = engine::Color::white();
}
