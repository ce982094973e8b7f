// Shown from its first frame until it destroys itself.
#include "presentation/MatchText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Screen.h"

// Draws a picture each GUI pass and removes its whole game object, not just this component, once
// LifeSeconds have passed.
void MatchText::Start() {
    StartTime = engine::Time::time;
    engine::World::Destroy(gameObject(), LifeSeconds);
}

void MatchText::OnGUI() {
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // Position is the centre, so half the size comes off: on a 1000-wide screen, x 0.5 and width
    // 0.2 start at 400.
    engine::GUI::DrawTexture(engine::Rect(Position.x * w - Size.x * w / 2, Position.y * h - Size.y * h / 2, Size.x * w, Size.y * h),
                             Image);
}
