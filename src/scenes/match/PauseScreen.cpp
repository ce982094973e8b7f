// The pause screen's layout over the frozen match: the score and clock, the two camera
// sliders, and resume, rematch and exit.
#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/PauseMenuUI.h"
#include "scenes/MatchHudBuilder.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/menu/MenuKit.h"

namespace Varnel::Dorvalo::MatchScreens {
namespace {

using namespace MenuKit;
using engine::UiBuilder;
using UI::PauseMenuUI;

// Builds the pause screen under the match canvas and hands the component that runs it the objects
// it works with. BuildPause makes the screen, veil and card, then BuildScore and BuildSliders fill
// fields of that same component, and BuildPauseExtras receives the finished card last. Logos,
// scores and clock are only created here, without their values. The button and slider callbacks
// keep a bare pointer to the component, so it has to be alive whenever one of them fires.
void BuildScore(PauseMenuUI& pause, engine::Transform* card) {
    // The bar, then the clock under it, clear of the bar's border and of the buttons below.
    engine::RectTransform* bar = UiBuilder::Anchored("ScoreBar", card, Top, {0, -116}, {560, 84});
    // The themes have to be stored first: the next line reads entry 0, so the list must never be
    // empty.
    pause.m_ScoreBars = MatchHudBuilder::ScoreBarThemes();
    pause.m_ScoreBar = UiBuilder::AddImage(bar, pause.m_ScoreBars[0], engine::Color::white(), engine::Image::Type::Sliced);
    engine::Transform* b = bar->transform();
    pause.TeamLogo1 = Picture("TeamLogo1", b, Left, {14, 0}, {68, 68});
    pause.TeamLogo2 = Picture("TeamLogo2", b, Right, {-14, 0}, {68, 68});
    pause.TeamScores[0] = Label("TeamScore1", b, Center, {-60, 0}, {80, 80}, 52, engine::TextAnchor::MiddleCenter,
                                engine::FontStyle::Bold);
    pause.TeamScores[1] = Label("TeamScore2", b, Center, {60, 0}, {80, 80}, 52, engine::TextAnchor::MiddleCenter,
                                engine::FontStyle::Bold);
    // Label takes no text id, so the dash is written straight into the text and is the same in
    // every language.
    Label("ScoreDash", b, Center, {0, 0}, {40, 80}, 46, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold)->text = "-";
    pause.MatchTime = Label("MatchTime", card, Top, {0, -203}, {300, 32}, 30, engine::TextAnchor::MiddleCenter,
                            engine::FontStyle::Bold, Colors::Gold);
}

void BuildSliders(PauseMenuUI& pause, engine::Transform* card) {
    pause.CameraAngleSlider = LabelledSlider("CameraAngleSlider", "PAUSE_CAMERA_ANGLE", card, Center, {0, -10}, 620);
    // The slider's new value is dropped, because the handler takes no argument. The lambda copies
    // the component's address, not the local reference.
    pause.CameraAngleSlider->onValueChanged.AddListener("CameraAngleSliderChange",
                                                        [p = &pause](float) { p->CameraAngleSliderChange(); });
    pause.CameraDistanceSlider = LabelledSlider("CameraDistanceSlider", "PAUSE_CAMERA_DISTANCE", card, Center, {0, -110}, 620);
    pause.CameraDistanceSlider->onValueChanged.AddListener("CameraDistanceSliderChange",
                                                           [p = &pause](float) { p->CameraDistanceSliderChange(); });
}

}  // namespace

void BuildPause(Context& c) {
    auto* pause = ScreenWith<PauseMenuUI>("PauseMenuUI", c.canvas, c.match.m_PauseMenuUI);
    Veil(pause->transform(), 0.5f);
    engine::RectTransform* card = Card("Card", pause->transform(), Center, {0, 0}, {860, 740}, {0.05f, 0.08f, 0.14f, 0.94f});
    FixedLabel("PAUSE_TITLE", card->transform(), Top, {0, -44}, {600, 60}, 46, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold);
    BuildScore(*pause, card->transform());
    BuildSliders(*pause, card->transform());
    engine::Transform* root = card->transform();
    // Resume starts at 140 and the pair below ends at 44 + 80 = 124, leaving 16 units between the
    // rows. The pair, 260 wide at -140 and 140, leaves 20 between its buttons.
    TextButton("BtnResume", root, Bottom, {0, 140}, {420, 88}, "PAUSE_RESUME", [pause] { pause->BtnResume(); });
    TextButton("BtnRematch", root, Bottom, {-140, 44}, {260, 80}, "PAUSE_REMATCH", [pause] { pause->BtnRematch(); },
               ButtonLook::Secondary);
    TextButton("BtnExit", root, Bottom, {140, 44}, {260, 80}, "EXIT", [pause] { pause->BtnExit(); },
               ButtonLook::Danger);
    BuildPauseExtras(*pause, root, c);
}

}  // namespace Varnel::Dorvalo::MatchScreens
