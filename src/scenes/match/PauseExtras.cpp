// What the pause screen adds for desktop players: the match statistics, the controls (the
// bindings as they stand, rebindable) and the settings, each a screen of its own over the
// frozen match that goes back to the pause screen. Resume is the pause screen's cancel.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "presentation/ControlsMenuUI.h"
#include "presentation/MatchStatsPanel.h"
#include "presentation/PauseMenuUI.h"
#include "presentation/SettingsMenuUI.h"
#include "presentation/SoundGallery.h"
#include "scenes/MatchStatsPanelBuilder.h"
#include "scenes/SettingsScreenBuilder.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/menu/MenuKit.h"

namespace Varnel::Dorvalo::MatchScreens {
namespace {

using namespace MenuKit;

// Hides the pause screen and shows `screen`.
std::function<void()> Open(engine::GameObject* pause, engine::GameObject* screen) {
    return [pause, screen] {
        SoundGallery::PlaySound("Click");
        pause->SetActive(false);
        screen->SetActive(true);
    };
}

engine::GameObject* BuildStatsScreen(engine::GameObject* pause, engine::Transform* canvas) {
    engine::GameObject* screen = Screen("PauseStatsUI", canvas);
    Veil(screen->transform(), 0.5f);
    MatchStatsPanelBuilder::Build(screen->transform(), Center, {0, 40});
    TextButton("BtnStatsBack", screen->transform(), Bottom, {0, 70}, {320, 90}, "BACK", Open(screen, pause),
               ButtonLook::Secondary)
        ->cancel = true;
    return screen;
}

}  // namespace

void BuildPauseExtras(UI::PauseMenuUI& pause, engine::Transform* card, Context& c) {
    engine::GameObject* pauseScreen = pause.gameObject();
    if (engine::Transform* resume = card->Find("BtnResume"))
        if (auto* button = resume->gameObject()->GetComponent<engine::Button>()) button->cancel = true;

    engine::GameObject* stats = BuildStatsScreen(pauseScreen, c.canvas);
    UI::SettingsMenuUI* settings = SettingsScreenBuilder::Build(c.canvas);
    settings->OnBack = [pauseScreen] { pauseScreen->SetActive(true); };
    engine::GameObject* controls = settings->m_ControlsMenuUI;

    TextButton("BtnStats", card, Center, {-250, 100}, {230, 64}, "STATS_TITLE_SHORT", Open(pauseScreen, stats),
               ButtonLook::Secondary);
    // Opened from the pause, the controls' Back returns to the pause, not to the settings.
    const std::function<void()> openControls = Open(pauseScreen, controls);
    TextButton("BtnPauseControls", card, Center, {0, 100}, {230, 64}, "SETTINGS_CONTROLS",
               [openControls, pauseScreen, controls] {
                   if (auto* screen = controls->GetComponent<UI::ControlsMenuUI>()) screen->m_SettingsMenuUI = pauseScreen;
                   openControls();
               },
               ButtonLook::Secondary);
    TextButton("BtnPauseSettings", card, Center, {250, 100}, {230, 64}, "SETTINGS_TITLE",
               Open(pauseScreen, settings->gameObject()), ButtonLook::Secondary);
}

}  // namespace Varnel::Dorvalo::MatchScreens
