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

// Update watches the match state and, once per change, has For write a title and a detail line;
// Show then puts them on a pooled panel. An empty title is the signal that a state has no pop-up.
// Start must run first, since it makes the canvas, registers Build as the pool's factory and
// reserves the strings. The same lines_ and scorer_ are refilled each time, so their contents last
// only until the next state change.
constexpr int CanvasOrder = 4;  // over the HUD, under the pause and result screens
const Color Gold(1.0f, 0.85f, 0.1f, 1);
constexpr const char* PopUpTemplate = "MatchPopUp";
constexpr size_t TextRoom = 96;  // bytes each line keeps, so that writing a name into it allocates nothing

}  // namespace

// Both lines are cleared first, so states without a case leave them empty. A goal in minute 12
// gives the scorer, two spaces and 12'; with no scorer the detail is just the minute.
void MatchPopUps::For(Lines& into, GameStates state, const std::string& scorer, int minute, const std::string& score,
                      bool farsi) {
    into.title.clear();
    into.detail.clear();
    switch (state) {
        case GameStates::Goal: {
            into.title.assign(MatchWords::GoalTitle.In(farsi));
            if (!scorer.empty()) into.detail.append(scorer).append("  ");
            // The minute mark stays after its number inside a Farsi line.
            if (farsi) into.detail.append("\u2066");
            into.detail.append(std::to_string(minute)).append("'");
            // Closes the left-to-right isolate opened above; the two marks have to stay under the
            // same condition.
            if (farsi) into.detail.append("\u2069");
            break;
        }
        case GameStates::MatchHalf:
            into.title.assign(MatchWords::HalfTimeTitle.In(farsi));
            into.detail.assign(score);
            break;
        default: break;
    }
}

void MatchPopUps::Start() {
    if (!Canvas) Canvas = UiBuilder::CreateCanvas("PopUpCanvas", CanvasOrder);
    // The factory captures the canvas pointer, not this component, so it can run without the
    // component but needs the canvas to be alive.
    engine::Template::RegisterPooled(PopUpTemplate, [canvas = Canvas] { return Build(canvas); });
    popUps_ = engine::Template::Named(PopUpTemplate);
    popUps_.Prewarm(2);  // half-time may open while a goal's pop-up is still up
    for (std::string* text : {&lines_.title, &lines_.detail, &scorer_}) text->reserve(TextRoom);
}

void MatchPopUps::Update() {
    const Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    // A state that lasts many frames gives one pop-up; a second goal shows again because the state
    // has changed in between.
    if (!match || match->GameState == seen_) return;
    seen_ = match->GameState;
    const bool farsi = Localization::IsFarsi();
    const std::string score = Localization::SidePair(std::to_string(match->Team1->Score), std::to_string(match->Team2->Score));
    const auto& goals = Gameplay::MatchStats::Goals();
    scorer_.clear();
    int minute = 0;
    // back() needs a non-empty list; with no goals the name stays empty and the minute 0.
    if (!goals.empty()) {
        // The last recorded goal is taken as the one to announce. A scorer without a Farsi name
        // falls back to the other name.
        scorer_.assign(farsi && !goals.back().scorerFarsi.empty() ? goals.back().scorerFarsi : goals.back().scorer);
        minute = goals.back().minute;
    }
    For(lines_, seen_, scorer_, minute, score, farsi);
    if (!lines_.title.empty()) Show();
}

// Makes one panel with empty texts and stores them in its PopUpUI_Goal, through which Show finds
// them later.
engine::GameObject* MatchPopUps::Build(engine::Canvas* canvas) {
    engine::RectTransform* panel = UiBuilder::Anchored("PopUpUI_Goal", canvas->transform(), {0.5f, 0.5f}, {0, 170}, {640, 190});
    UiBuilder::AddImage(panel, engine::SpritePainter::RoundedPanel(Color(0.03f, 0.05f, 0.09f, 0.85f), 22, Gold, 3),
                        Color::white(), engine::Image::Type::Sliced);
    auto* popUp = panel->gameObject()->AddComponent<PopUpUI_Goal>();
    // Centred at 38 and 90 high, the title spans -7 to 83; the detail spans -80 to -20. They do
    // not overlap, and both fit the panel's range of -95 to 95.
    popUp->Title = UiBuilder::AddText(UiBuilder::Anchored("Title", panel->transform(), {0.5f, 0.5f}, {0, 38}, {600, 90}), "",
                                      70, engine::TextAnchor::MiddleCenter, Gold, engine::FontStyle::Bold);
    popUp->Detail = UiBuilder::AddText(UiBuilder::Anchored("Detail", panel->transform(), {0.5f, 0.5f}, {0, -50}, {600, 60}), "",
                                       40, engine::TextAnchor::MiddleCenter, Color::white(), engine::FontStyle::Bold);
    for (engine::Text* text : {popUp->Title, popUp->Detail}) {
        text->shadow = true;
        text->text.reserve(TextRoom);
    }
    return panel->gameObject();
}

// A pooled panel may still carry the words of an earlier pop-up, so both texts are written on
// every showing.
void MatchPopUps::Show() {
    engine::GameObject* object = popUps_.Instantiate(engine::Vector3::zero(), engine::Quaternion::identity(), Canvas->transform());
    auto* popUp = object->GetComponent<PopUpUI_Goal>();
    popUp->Title->SetText(lines_.title);
    popUp->Detail->SetText(lines_.detail);
}

}  // namespace Varnel::Dorvalo
