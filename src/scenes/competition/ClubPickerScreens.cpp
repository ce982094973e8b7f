// The four competitions' club pickers: the competition's name, one team card, Back and Start.
#include "competitions/LeagueControl.h"
#include "competitions/LeaguePlayerTeamMenuUI.h"
#include "data/MatchTypes.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "scenes/competition/CompetitionScreens.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/TeamPicker.h"

namespace Varnel::Dorvalo::CompetitionScreens {
namespace {

// Builds one picker; the four differ only in the arguments. The field is a reference to the menu
// controller's own pointer, so passing the wrong one would give a competition another's screen.
void BuildPicker(MenuScreens::Context& c, const char* name, const char* titleId, int matchType,
                 engine::GameObject*& field) {
    using namespace MenuKit;
    auto* picker = ScreenWith<UI::LeaguePlayerTeamMenuUI>(name, c.screens, field);
    picker->m_MatchType = matchType;
    // All four pickers share the single league controller; m_MatchType is what tells them apart.
    picker->m_LeagueControl = &::LeagueControl::Main();
    engine::Transform* root = picker->transform();
    Backdrop(root);
    Title(root, titleId);
    picker->m_TeamPanel = TeamPicker::Build("TeamSelectPanel", root, {0, 0}, "PICK_CLUB");
    // The actions copy the picker pointer, because the local variable is gone by the time a button
    // is pressed.
    BackAndNext(root, [picker] { picker->BtnBack(); }, [picker] { picker->BtnNext(); }, "START");
}
}  // namespace

// Pickers go straight into the menu controller's fields, while the tables and coin screens pass
// through Panels first. Some object names lack the "UI" ending of their field, so search for both.
void BuildClubPickers(MenuScreens::Context& c) {
    UI::UIControl& ui = c.ui;
    BuildPicker(c, "PersianLeaguesPlayerTeamMenuUI", "LEAGUE_PERSIAN", MatchTypes::PersianLeague,
                ui.m_PersianLeaguesPlayerTeamMenuUI);
    BuildPicker(c, "PremierLeaguePlayerTeamMenu", "LEAGUE_PREMIER", MatchTypes::PremierLeague,
                ui.m_PremierLeaguePlayerTeamMenuUI);
    BuildPicker(c, "LaLigaPlayerTeamMenu", "LEAGUE_LALIGA", MatchTypes::LaLiga, ui.m_LaLigaPlayerTeamMenuUI);
    BuildPicker(c, "OrvantaLeaguesPlayerTeamMenuUI", "LEAGUE_ORVANTA", MatchTypes::OrvantaLeague,
                ui.m_OrvantaLeaguesPlayerTeamMenuUI);
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
