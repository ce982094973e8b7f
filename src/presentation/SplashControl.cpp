// Picture changes run on the scaled clock; the menu loads after the last picture's time.
#include "presentation/SplashControl.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Screen.h"
#include "presentation/FadeSystem.h"

// Steps through the splash pictures on a timer, restarting the fade at each step, while OnGUI
// draws the current one over the whole screen.
void SplashControl::FadeIn() {
    if (FadeSystem::CurrentFadeSystem) FadeSystem::CurrentFadeSystem->StartFadeIn(FadeSpeed);
}

void SplashControl::Start() {
    StartTime = engine::Time::time;
    ScreenNum = 0;
    FadeIn();
}

void SplashControl::Update() {
    if (engine::Time::time <= StartTime + ScreenSeconds) return;
    StartTime = engine::Time::time;
    ++ScreenNum;
    FadeIn();
    if (ScreenNum > LastScreen) {
        // With LastScreen 1 the count goes 0, 1, 2; pulling it back to 1 keeps the last picture
        // drawn until the menu replaces it.
        ScreenNum = LastScreen;
        engine::SceneManager::LoadScene("MainMenu");
    }
}

void SplashControl::OnGUI() {
    // Fewer pictures than steps simply draws nothing.
    if (ScreenNum < 0 || size_t(ScreenNum) >= Screens.size()) return;
    engine::GUI::DrawTexture(engine::Rect(0, 0, float(engine::Screen::width), float(engine::Screen::height)),
                             Screens[size_t(ScreenNum)]);
}
