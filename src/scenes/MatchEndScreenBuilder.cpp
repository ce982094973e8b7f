// Layout of the result screens in canvas units of a 900-high canvas: a card in the middle with
// both flags and names, the score between them, the coins the result paid, and the way on.
#include "scenes/MatchEndScreenBuilder.h"

#include "competitions/LeagueControl.h"
#include "competitions/MatchEndMenuUI.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ScreenTexts.h"
#include "scenes/MatchStatsPanelBuilder.h"
#include "scenes/ResultScreenKit.h"
#include "scenes/competition/CompetitionScreens.h"
#include "scenes/match/MatchScreens.h"

namespace Varnel::Dorvalo {
namespace {
using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
namespace Kit = ResultScreenKit;
namespace Texts = UI::ScreenTexts;

// Assembles the result canvas of a stadium scene, holding the elimination screen and the match-end
// screen. Build makes the canvas and the elimination screen first, then has BuildMatchEnd fill the
// match's own screen object and return its component, which receives the link to the elimination
// screen. BuildTeamColumn runs once per side and stores its elements in that component, so the
// component has to be added before the columns.
constexpr int ResultCanvasOrder = 20;  // over the HUD and the pause screen

engine::Text* Number(engine::Transform* parent, const char* name, Vector2 position, int size) {
    engine::Text* text = UiBuilder::AddText(UiBuilder::Anchored(name, parent, Kit::Middle, position, {160, 130}), "0",
                                            size, TextAnchor::MiddleCenter, Kit::Ink, engine::FontStyle::Bold);
    text->shadow = true;
    return text;
}

// Side must be 0 or 1, as it also indexes the names and scores. The columns mirror each other
// about the card's centre: a score box is 160 wide, so at 85 it runs from 5 to 165 and stays clear
// of the other side's.
void BuildTeamColumn(UI::MatchEndMenuUI& end, engine::Transform* card, int side) {
    const float x = side == 0 ? -235 : 235;
    engine::Image* flag = Kit::Picture(card, side == 0 ? "TeamLogo1" : "TeamLogo2", {x, 50}, {130, 130});
    (side == 0 ? end.TeamLogo1 : end.TeamLogo2) = flag;
    end.TeamNames[side] = Localization::LocalizedLabels::AddFollowing(
        UiBuilder::Anchored(side == 0 ? "TeamName1" : "TeamName2", card, Kit::Middle, {x, -60}, {260, 50}), 30,
        TextAnchor::MiddleCenter, Kit::Ink, engine::FontStyle::Bold);
    end.TeamScores[side] = Number(card, side == 0 ? "TeamScore1" : "TeamScore2", {side == 0 ? -85.0f : 85.0f, 50}, 110);
}

UI::MatchEndMenuUI* BuildMatchEnd(Gameplay::GameControl& match, engine::Transform* canvas) {
    // The screen object already exists and is only moved under the result canvas, so the match's
    // pointer to it stays valid.
    engine::GameObject* screen = match.m_MatchEndMenuUI;
    screen->transform()->SetParent(canvas, false);
    engine::RectTransform::Require(screen)->Stretch(0);
    Kit::Veil(screen->transform());
    engine::Transform* card = Kit::Card(screen->transform(), "MatchEndCard", {-400, 0}, {740, 640});
    MatchStatsPanelBuilder::Build(screen->transform(), Kit::Middle, {400, 0});
    Kit::Title(card, "MATCHEND_TITLE");

    auto* end = screen->AddComponent<UI::MatchEndMenuUI>();
    end->m_Contents = &ScriptableObjects::Content::Main();
    end->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    end->m_LeagueControl = &LeagueControl::Main();
    BuildTeamColumn(*end, card, 0);
    BuildTeamColumn(*end, card, 1);
    // Reuses the score style for the dash, replacing the initial "0".
    Number(card, "ScoreDash", {0, 50}, 90)->text = "-";

    // The row fits without overlap: the coin covers -180 to -120, the amount -105 to 45 and the
    // word 50 to 180, inside a card that reaches 210 either way.
    engine::Transform* coins = Kit::Card(card, "CoinReward", {0, -150}, {420, 90}, {0, 0, 0, 0.35f});
    Kit::Coin(coins, {-150, 0}, 60);
    end->CoinRewardText = UiBuilder::AddText(UiBuilder::Anchored("CoinRewardText", coins, Kit::Middle, {-30, 0}, {150, 80}),
                                             "", 48, TextAnchor::MiddleCenter, Kit::Gold, engine::FontStyle::Bold);
    Texts::Label(coins, "MATCHEND_COINS", Kit::Middle, {115, 0}, {130, 60}, 30, TextAnchor::MiddleLeft, Kit::Muted);
    // The button lies under the same screen object that carries the component, so the captured
    // pointer and the button belong to one hierarchy.
    end->NextButton = Kit::TextButton(card, "BtnNext", "CONTINUE", {0, -270}, [end] { end->Next(); });
    return end;
}

}  // namespace

void MatchEndScreenBuilder::Build(Gameplay::GameControl& match) {
    engine::Transform* canvas = UiBuilder::CreateCanvas("ResultCanvas", ResultCanvasOrder)->transform();
    // Built before the match-end screen because the next line stores the object in that screen's
    // component.
    engine::GameObject* elimination = CompetitionScreens::BuildElimination(canvas);
    BuildMatchEnd(match, canvas)->m_OrvantaLeagueEliminateMenuUI = elimination;
    MatchScreens::BuildMatchAdvertising(match);
}

}  // namespace Varnel::Dorvalo
