// The competition, result and coin screens in the menu scene: built after the menus' own
// screens, recorded in the menu controller, then wired to each other.
#include "menus/UIControl.h"
#include "scenes/competition/CompetitionScreens.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {

void BuildCompetitions(Context& c) {
    namespace CS = CompetitionScreens;
    UI::UIControl& ui = c.ui;
    CS::Panels p;
    p.m_MainMenuUI = ui.m_MainMenuUI;
    p.m_MatchItemsMenuUI = ui.m_MatchItemsMenuUI;
    p.m_NoInternetConnectionMenuUI = ui.m_NoInternetConnectionMenuUI;
    CS::BuildLeagueTables(c.screens, p);
    CS::BuildOrvantaGraph(c.screens, p);
    CS::BuildReward(c.screens, p);
    p.m_OrvantaLeagueEliminateMenuUI = CS::BuildElimination(c.screens);
    CS::BuildClubPickers(c);
    CS::BuildCoinScreens(c.dialogs, p);
    CS::Wire(p);
    ui.m_PersianLeagueTableMenuUI = p.m_PersianLeagueTableMenuUI;
    ui.m_PremierLeagueTableMenuUI = p.m_PremierLeagueTableMenuUI;
    ui.m_LaLigaTableMenuUI = p.m_LaLigaTableMenuUI;
    ui.m_OrvantaLeagueGraphMenuUI = p.m_OrvantaLeagueGraphMenuUI;
    ui.m_OrvantaLeagueEliminateMenuUI = p.m_OrvantaLeagueEliminateMenuUI;
    ui.m_CupRewardMenuUI = p.m_CupRewardMenuUI;
    ui.m_CoinMenuUI = p.m_CoinMenuUI;
    ui.m_CoinReceiveMenuUI = p.m_CoinReceiveMenuUI;
}

}  // namespace Varnel::Dorvalo::MenuScreens
