// The Orvanta League screen: the eight groups of four in two rows with the group points, or the
// bracket with the last sixteen at both edges closing in on the trophy in the middle; the next
// match and the actions along the bottom.
#include <string>

#include "competitions/LeagueControl.h"
#include "competitions/OrvantaLeagueGraphMenuUI.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ScreenTexts.h"
#include "scenes/ResultScreenKit.h"
#include "scenes/competition/CompetitionScreens.h"

namespace Varnel::Dorvalo::CompetitionScreens {
namespace {
using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using UI::OrvantaLeagueGraphMenuUI;
namespace Kit = ResultScreenKit;
namespace Texts = UI::ScreenTexts;

// Builds a single page holding two full-size views, the groups and the knockout chart, laid over
// the same area. OrvantaLeagueGraphMenuUI gets a pointer to each view and to the flags, names and
// markers in it; nothing here hides either view. The next match and the buttons hang on the page
// itself, so they do not depend on which view is showing. Flags are stored in flat arrays, and the
// index arithmetic here decides which place on screen an entry has.
constexpr float FlagSize = 64;
// Bounded by the tightest column of the chart, where eight slots share 600 units, 75 each. The
// backing of 58 + 12 = 70 leaves a gap of 5.
constexpr float ChartFlag = 58;

// A gold backing a little larger than a flag, drawn beneath the flags (its parent's first child).
engine::RectTransform* Marker(engine::Transform* parent, const char* name, float size) {
    engine::RectTransform* marker = UiBuilder::Anchored(name, parent, Kit::Middle, {0, 0}, {size, size});
    // The marker is decoration only, so it is kept from catching pointer input.
    UiBuilder::AddImage(marker, engine::SpritePainter::RoundedPanel(Kit::Gold, 16), Color::white(),
                        engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // Siblings are drawn in order, so the first one lies under the rest. The marker is wider than
    // the space around a flag: in a group it reaches 40 from its centre, while the next flag
    // starts at 70 - 32 = 38.
    marker->transform()->SetAsFirstSibling();
    return marker;
}

void BuildGroups(OrvantaLeagueGraphMenuUI& screen, engine::Transform* page) {
    engine::GameObject* groups = UiBuilder::Stretched("GroupScorePanel", page)->gameObject();
    screen.GroupScorePanel = groups;
    for (int g = 0; g < OrvantaLeagueGraphMenuUI::Groups; ++g) {
        // Four cards to a row, centred at -555, -185, 185 and 555. With cards of 340 by 290 this
        // leaves 30 between neighbours, both across and down.
        const float x = -555 + 370 * float(g % 4);
        const float y = g < 4 ? 170 : -150;
        engine::Transform* card = Kit::Card(groups->transform(), "Group" + std::to_string(g + 1), {x, y}, {340, 290});
        screen.GroupPanels[size_t(g)] = card->gameObject();
        Kit::Value(card, "GroupName", Kit::Top, {0, -10}, {300, 44}, 28, TextAnchor::MiddleCenter, Kit::Gold,
                   engine::FontStyle::Bold)
            ->text = Texts::Text("GROUP") + " " + char('A' + g);
        for (int k = 0; k < 4; ++k) {
            // Four consecutive entries belong to one group: the second team of the third group is
            // 2 * 4 + 1 = 9. Code that fills the flags has to use the same order.
            const int i = g * 4 + k;
            const Vector2 at{-105 + 70 * float(k), -30};
            screen.GroupTeamFlag[size_t(i)] = Kit::Picture(card, "GroupTeamFlag" + std::to_string(i), at, {FlagSize, FlagSize});
        }
    }
    // Placed in the first group's card to begin with, so it can only be made once the loop has
    // filled GroupPanels.
    screen.GroupPlayerTeam = Marker(screen.GroupPanels[0]->transform(), "GroupPlayerTeam", FlagSize + 16);
    // Beside the title, clear of the groups and the next match.
    Texts::Label(groups->transform(), "GROUP_POINTS", Kit::Middle, {520, 390}, {300, 50}, 30, TextAnchor::MiddleRight,
                 Kit::Muted);
    // Starts at 680, just right of the label, whose right-aligned text ends at 670, so the two
    // read as one line.
    screen.PlayerTeamScoreText = Kit::Value(groups->transform(), "PlayerTeamScoreText", Kit::Middle, {720, 390},
                                            {80, 50}, 40, TextAnchor::MiddleLeft, Kit::Gold, engine::FontStyle::Bold);
}

// Slot i of the bracket: the last sixteen in columns at both edges, each later round one column
// further in, the winner above the middle.
Vector2 ChartPosition(int i) {
    struct Round {
        int first, count;
        float x;
    };
    // Each first is the sum of the counts before it, and the rounds must stay in ascending order,
    // since the search below tests only a round's upper end. Slot 30, the winner, belongs to no
    // round.
    constexpr Round rounds[] = {{0, 16, 700}, {16, 8, 520}, {24, 4, 340}, {28, 2, 160}};
    if (i == 30) return {0, 170};
    for (const Round& r : rounds) {
        if (i >= r.first + r.count) continue;
        // The first half of a round goes left, the second right. Each side splits 600 units evenly
        // and puts a slot in the middle of its share. Slot 21 has k = 5, so it is on the right in
        // row 1; spacing is 150 and y is 300 - 150 * 1.5 = 75. That is midway between slots 10 and
        // 11 of the round before, at 112.5 and 37.5.
        const int half = r.count / 2;
        const int k = i - r.first;
        const bool left = k < half;
        const int row = left ? k : k - half;
        const float spacing = 600.0f / float(half);
        return {left ? -r.x : r.x, 300 - spacing * (float(row) + 0.5f)};
    }
    // Reached only by an index above 30, which lands in the centre of the chart.
    return {};
}

void BuildBracket(OrvantaLeagueGraphMenuUI& screen, engine::Transform* page) {
    engine::GameObject* chart = UiBuilder::Stretched("ChartPanel", page)->gameObject();
    screen.ChartPanel = chart;
    // Lifts the whole chart by 30. Without it the KNOCKOUT label would reach down to -355, into
    // the next match card, whose top is at -330.
    chart->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 30};
    for (int i = 0; i < OrvantaLeagueGraphMenuUI::ChartSlots; ++i) {
        const Vector2 at = ChartPosition(i);
        // The backing is created before its flag and under the same parent, so the flag is drawn
        // over it.
        engine::RectTransform* back =
            UiBuilder::Anchored("ChartSlot" + std::to_string(i), chart->transform(), Kit::Middle, at, {ChartFlag + 12, ChartFlag + 12});
        UiBuilder::AddImage(back, engine::SpritePainter::RoundedPanel({0, 0, 0, 0.35f}, 12), Color::white(),
                            engine::Image::Type::Sliced);
        screen.ChartTeamFlags[size_t(i)] =
            Kit::Picture(chart->transform(), "ChartTeamFlags" + std::to_string(i), at, {ChartFlag, ChartFlag});
    }
    Kit::Coin(chart->transform(), {0, 250}, 60);  // the trophy above the winner's slot
    Texts::Label(chart->transform(), "KNOCKOUT", Kit::Middle, {0, -330}, {400, 50}, 30, TextAnchor::MiddleCenter,
                 Kit::Muted);
    // At 82 it shows a rim of 6 around the 70 backing of a slot.
    screen.ChartPlayerTeam = Marker(chart->transform(), "ChartPlayerTeam", ChartFlag + 24);
}

void BuildNextMatch(OrvantaLeagueGraphMenuUI& screen, engine::Transform* page) {
    engine::Transform* card = Kit::Card(page, "NextMatchCard", {0, -385}, {600, 110});
    // Here the recorded panel is the card itself, so hiding it takes the background away too.
    screen.NextMatchPanel = card->gameObject();
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        screen.TeamLogos[size_t(i)] = Kit::Picture(card, i == 0 ? "TeamLogo1" : "TeamLogo2", {side * 258, 0}, {80, 80});
        // The names are aligned towards the centre, ending at -50 and starting at 50, so they stay
        // next to the VS whatever their length.
        screen.TeamNames[size_t(i)] =
            Kit::Value(card, i == 0 ? "TeamName1" : "TeamName2", Kit::Middle, {side * 140, 0}, {180, 90}, 26,
                       i == 0 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, Kit::Ink, engine::FontStyle::Bold);
    }
    Texts::Label(card, "VS", Kit::Middle, {0, 0}, {100, 60}, 26, TextAnchor::MiddleCenter, Kit::Muted);
}
}  // namespace

void BuildOrvantaGraph(engine::Transform* screens, Panels& p) {
    engine::GameObject* page = Kit::Page(screens, "OrvantaLeagueGraphMenuUI");
    p.m_OrvantaLeagueGraphMenuUI = page;
    Kit::Title(page->transform(), "LEAGUE_ORVANTA");
    auto* screen = page->AddComponent<OrvantaLeagueGraphMenuUI>();
    screen->m_Contents = &ScriptableObjects::Content::Main();
    screen->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    screen->m_LeagueControl = &LeagueControl::Main();
    BuildGroups(*screen, page->transform());
    BuildBracket(*screen, page->transform());
    BuildNextMatch(*screen, page->transform());
    engine::Button* next =
        Kit::TextButton(page->transform(), "BtnNext", "PLAY", {600, -385}, [screen] { screen->BtnNext(); });
    screen->NextButtonText = next->gameObject()->GetComponentInChildren<engine::Text>(true);
    // The field says league, but the button it holds resets the cup.
    screen->NewLeagueButton =
        Kit::TextButton(page->transform(), "BtnResetCup", "NEW_CUP", {-600, -385}, [screen] { screen->BtnResetCup(); })
            ->gameObject();
    Kit::TextButton(page->transform(), "BtnBack", "BACK", {40, -30}, [screen] { screen->BtnBack(); }, {0, 1});
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
