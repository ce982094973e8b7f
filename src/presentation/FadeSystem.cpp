// Fade from black on the scaled clock.
#include "presentation/FadeSystem.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/gui/SpritePainter.h"
#include "platform/render/Screen.h"

// The speed is in alpha per second, so 0.5 clears the screen in two seconds. It must be above zero
// or the cover never lifts.
void FadeSystem::StartFadeIn(float fadeS) {
    alpha = 1;
    state = 1;
    fadeSpeed = fadeS;
}

void FadeSystem::Awake() { CurrentFadeSystem = this; }

void FadeSystem::Update() {
    if (state != 1) return;
    alpha -= fadeSpeed * engine::Time::deltaTime;
    // Alpha may end slightly below zero; state 0 stops OnGUI from drawing with it.
    if (alpha <= 0) state = 0;
}

void FadeSystem::OnGUI() {
    if (state == 0) return;
    using engine::GUI;
    GUI::depth = Depth;
    GUI::color = engine::Color(0, 0, 0, alpha);
    static const std::shared_ptr<engine::Sprite> white = engine::SpritePainter::White();
    const engine::Rect screen(0, 0, float(engine::Screen::width), float(engine::Screen::height));
    if (Image)
        GUI::DrawTexture(screen, Image);
    else
        GUI::DrawSprite(screen, white.get());
    // The tint is shared GUI state, so later drawing would otherwise stay black.
    GUI::color = engine::Color::white();
}

void FadeSystem::OnDestroy() {
    // A newer instance may have taken the pointer in Awake; it must keep it.
    if (CurrentFadeSystem == this) CurrentFadeSystem = nullptr;
}
