// Goal and half-time pop-ups.
#include "presentation/MatchPopUps.h"

#include "gameplay/GameControl.h"
#include "gameplay/MatchStats.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/MatchWords.h"
#include "presentation/PopUpUI_Goal.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::UiBuilder;
using Gameplay::GameStates;

constexpr int CanvasOrder = 4;  // over the HUD, under the pause and result screens
const Color Gold(1.0f, 0.85f, 0.1f, 1);

}  // namespace

MatchPopUps::Lines MatchPopUps::For(GameStates state, const std::string& scorer, int minute, const std::string& score,
                                    bool farsi) {
    switch (state) {
        case GameStates::Goal: {
            // The minute mark stays after its number inside a Farsi line.
            const std::string minuteMark = std::to_string(minute) + "'";
            const std::string when = farsi ? "\u2066" + minuteMark + "\u2069" : minuteMark;
            return {MatchWords::GoalTitle.In(farsi), scorer.empty() ? when : scorer + "  " + when};
        }
        case GameStates::MatchHalf: return {MatchWords::HalfTimeTitle.In(farsi), score};
        default: return {};
    }
}

void MatchPopUps::Start() {
    if (!Canvas) Canvas = UiBuilder::CreateCanvas("PopUpCanvas", CanvasOrder);
}

void MatchPopUps::Update() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    if (!match || match->GameState == seen_) return;
    seen_ = match->GameState;
    const bool farsi = Localization::IsFarsi();
    const std::string score = Localization::SidePair(std::to_string(match->Team1->Score), std::to_string(match->Team2->Score));
    const auto& goals = Gameplay::MatchStats::Goals();
    std::string scorer;
    int minute = 0;
    if (!goals.empty()) {
        scorer = farsi && !goals.back().scorerFarsi.empty() ? goals.back().scorerFarsi : goals.back().scorer;
        minute = goals.back().minute;
    }
    const Lines lines = For(seen_, scorer, minute, score, farsi);
    if (!lines.title.empty()) Show(lines);
}

void MatchPopUps::Show(const Lines& lines) {
    engine::RectTransform* panel = UiBuilder::Anchored("PopUpUI_Goal", Canvas->transform(), {0.5f, 0.5f}, {0, 170}, {640, 190});
    UiBuilder::AddImage(panel, engine::SpritePainter::RoundedPanel(Color(0.03f, 0.05f, 0.09f, 0.85f), 22, Gold, 3),
                        Color::white(), engine::Image::Type::Sliced);
    engine::Text* title = UiBuilder::AddText(UiBuilder::Anchored("Title", panel->transform(), {0.5f, 0.5f}, {0, 38}, {600, 90}),
                                             lines.title, 70, engine::TextAnchor::MiddleCenter, Gold, engine::FontStyle::Bold);
    title->shadow = true;
    UiBuilder::AddText(UiBuilder::Anchored("Detail", panel->transform(), {0.5f, 0.5f}, {0, -50}, {600, 60}), lines.detail,
                       40, engine::TextAnchor::MiddleCenter, Color::white(), engine::FontStyle::Bold)
        ->shadow = true;
    panel->gameObject()->AddComponent<PopUpUI_Goal>();
}

}  // namespace Varnel::Dorvalo
