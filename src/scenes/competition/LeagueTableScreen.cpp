// The three league table screens: the table on the left (position, club, points, wins, goals,
// defeats), the next match and the actions on the right.
#include <string>

#include "competitions/LeagueControl.h"
#include "competitions/LeagueTableMenuUI.h"
#include "competitions/RowData.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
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
namespace Kit = ResultScreenKit;
namespace Texts = UI::ScreenTexts;

// Builds one page per league from a single recipe, BuildTableScreen, so the three leagues differ
// only in object name, title text and match type. Each page carries a LeagueTableMenuUI component.
// The builders fill that component's pointers to rows, logos, names and buttons while they lay out
// the page, and the buttons call back into it. No standings are written here; apart from the
// position numbers, the cells are left for the code that holds those pointers. The component must
// therefore be added before the table and the next match are built.
constexpr Vector2 TopLeft{0, 1};
constexpr float RowHeight = 66;
constexpr float TableWidth = 920;
// The gap between the card's edge and a row on both sides, so a row is 920 - 40 = 880 wide. Column
// offsets are measured inside the row, and anything placed straight on the card has to add this
// inset itself.
constexpr float RowInset = 20;
struct Column {
    const char* textId;  // the header
    const char* label;   // the row's label object
    float x, width;      // from the row's left edge
    int fontSize;
};
// The order is fixed by BuildRow, which assigns its cells to RowData by index and makes the first
// two bold. The columns also fill the row exactly: the position takes 0 to 60, the club starts at
// 70, and the last column ends at 790 + 90 = 880. Widening one means shifting those after it.
constexpr Column Columns[5] = {{"TABLE_CLUB", "Text_TeamName", 70, 420, 30},
                               {"TABLE_POINTS", "Text_TeamScore", 500, 90, 32},
                               {"TABLE_WINS", "Text_TeamWin", 590, 90, 30},
                               {"TABLE_GOALS", "Text_TeamGoals", 680, 110, 30},
                               {"TABLE_LOSSES", "Text_TeamLosses", 790, 90, 30}};

// The club's name reads from the start of its column, the numbers sit centred.
TextAnchor AlignmentOf(const Column& c) { return &c == &Columns[0] ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter; }

UI::RowData* BuildRow(engine::Transform* table, int r) {
    // Rows are 66 high with a gap of 6, so each lies 72 below the one before: row 0 at -90, row 1
    // at -162, row 2 at -234. The first 90 units leave room for the headers.
    engine::RectTransform* row = UiBuilder::Anchored("Row" + std::to_string(r + 1), table, TopLeft,
                                                     {RowInset, -(90 + r * (RowHeight + 6))},
                                                     {TableWidth - 2 * RowInset, RowHeight});
    auto* data = row->gameObject()->AddComponent<UI::RowData>();
    // The component has to exist by now, because the image takes its starting colour from
    // NormalColor.
    data->m_Background = UiBuilder::AddImage(row, engine::SpritePainter::RoundedPanel(Color::white(), 14),
                                             data->NormalColor, engine::Image::Type::Sliced);
    // The number is written once and no pointer to it is kept in RowData, so a row stands for a
    // place in the table and clubs move between rows.
    Kit::Value(row->transform(), "Position", {0, 0.5f}, {0, 0}, {60, RowHeight}, 30, TextAnchor::MiddleCenter,
               Kit::Muted, engine::FontStyle::Bold)
        ->text = std::to_string(r + 1);
    engine::Text* cells[5];
    for (int c = 0; c < 5; ++c) {
        // Must stay a reference: AlignmentOf recognises the club column by its address in Columns,
        // and a copy would be centred like the numbers.
        const Column& column = Columns[c];
        cells[c] = Kit::Value(row->transform(), column.label, {0, 0.5f}, {column.x, 0}, {column.width, RowHeight},
                              column.fontSize, AlignmentOf(column), Kit::Ink,
                              c < 2 ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    }
    data->Text_TeamName = cells[0];
    data->Text_TeamScore = cells[1];
    data->Text_TeamWin = cells[2];
    data->Text_TeamGoals = cells[3];
    data->Text_TeamLosses = cells[4];
    return data;
}

void BuildTable(UI::LeagueTableMenuUI& screen, engine::Transform* page) {
    engine::Transform* table = Kit::Card(page, "Table", {-300, -40}, {TableWidth, 700});
    // The headers hang on the card and not on a row, hence the added inset: the club header sits
    // at 20 + 70 = 90, right above the cells at 70 inside a row that starts at 20.
    for (const Column& c : Columns)
        Texts::Label(table, c.textId, TopLeft, {RowInset + c.x, -22}, {c.width, 50}, 26, AlignmentOf(c), Kit::Muted);
    for (int r = 0; r < UI::LeagueTableMenuUI::Rows; ++r) screen.m_TableData[size_t(r)] = BuildRow(table, r);
}

void BuildNextMatch(UI::LeagueTableMenuUI& screen, engine::Transform* page) {
    engine::Transform* side = Kit::Card(page, "NextMatchCard", {500, 60}, {520, 500});
    // The recorded panel is a layer inside the card, so hiding it would clear the contents and
    // leave the empty card standing.
    engine::GameObject* panel = UiBuilder::Stretched("NextMatchPanel", side)->gameObject();
    screen.NextMatchPanel = panel;
    Texts::Label(panel->transform(), "NEXT_MATCH", Kit::Top, {0, -24}, {480, 60}, 34, TextAnchor::MiddleCenter, Kit::Gold,
                 engine::FontStyle::Bold);
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the left team. The name boxes are 240 wide around -130 and 130, which leaves
        // 20 between them and 10 to each edge of the 520 card.
        const float x = i == 0 ? -130 : 130;
        screen.TeamLogos[size_t(i)] = Kit::Picture(panel->transform(), i == 0 ? "TeamLogo1" : "TeamLogo2", {x, 30}, {150, 150});
        screen.TeamNames[size_t(i)] = Kit::Value(panel->transform(), i == 0 ? "TeamName1" : "TeamName2", Kit::Middle,
                                                 {x, -90}, {240, 90}, 28, TextAnchor::MiddleCenter, Kit::Ink,
                                                 engine::FontStyle::Bold);
    }
    Texts::Label(panel->transform(), "VS", Kit::Middle, {0, 30}, {110, 60}, 30, TextAnchor::MiddleCenter, Kit::Muted);
}

engine::GameObject* BuildTableScreen(engine::Transform* screens, const char* name, const char* titleId, int matchType) {
    engine::GameObject* page = Kit::Page(screens, name);
    Kit::Title(page->transform(), titleId);
    auto* screen = page->AddComponent<UI::LeagueTableMenuUI>();
    screen->m_MatchType = matchType;
    screen->m_Contents = &ScriptableObjects::Content::Main();
    screen->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    screen->m_LeagueControl = &LeagueControl::Main();
    BuildTable(*screen, page->transform());
    BuildNextMatch(*screen, page->transform());
    engine::Button* next = Kit::TextButton(page->transform(), "BtnNext", "PLAY", {500, -260}, [screen] { screen->BtnNext(); });
    // The caption is kept apart from the button so that the component can change it; PLAY is only
    // what it starts with.
    screen->NextButtonText = next->gameObject()->GetComponentInChildren<engine::Text>(true);
    screen->NewLeagueButton =
        Kit::TextButton(page->transform(), "BtnNewLeague", "NEW_LEAGUE", {500, -370}, [screen] { screen->BtnNewLeague(); })
            ->gameObject();
    // Above the table card, not on its edge.
    Kit::TextButton(page->transform(), "BtnBack", "BACK", {120, -44}, [screen] { screen->BtnBack(); }, TopLeft);
    return page;
}
}  // namespace

// Panels receives the page objects, not their components; Wire later fetches LeagueTableMenuUI
// from each page to set its links.
void BuildLeagueTables(engine::Transform* screens, Panels& p) {
    p.m_PersianLeagueTableMenuUI =
        BuildTableScreen(screens, "PersianLeagueTableMenuUI", "LEAGUE_PERSIAN", MatchTypes::PersianLeague);
    p.m_PremierLeagueTableMenuUI =
        BuildTableScreen(screens, "PremierLeagueTableMenuUI", "LEAGUE_PREMIER", MatchTypes::PremierLeague);
    p.m_LaLigaTableMenuUI = BuildTableScreen(screens, "LaLigaTableMenuUI", "LEAGUE_LALIGA", MatchTypes::LaLiga);
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
