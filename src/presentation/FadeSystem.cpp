// Fade from black on the scaled clock.
#include "presentation/FadeSystem.h"

#include "platform/core/Time.h"

void FadeSystem::StartFadeIn(float fadeS) {
    alpha = 1;
    state = 1;
    fadeSpeed = fadeS;
}

void FadeSystem::Awake() { CurrentFadeSystem = this; }

void FadeSystem::Update() {
    if (state != 1) return;
    alpha -= fadeSpeed * engine::Time::deltaTime;
    if (alpha <= 0) state = 0;
}

void FadeSystem::OnDestroy() {
    if (CurrentFadeSystem == this) CurrentFadeSystem = nullptr;
}
