// Where each competition action leads, once every panel exists.
#include "competitions/CupRewardMenuUI.h"
#include "competitions/LeagueTableMenuUI.h"
#include "competitions/OrvantaLeagueGraphMenuUI.h"
#include "economy/CoinMenuUI.h"
#include "platform/core/GameObject.h"
#include "scenes/competition/CompetitionScreens.h"

namespace Varnel::Dorvalo::CompetitionScreens {

// Copies pointers from Panels into the screens' components, giving each action its target. A
// screen that was not built is skipped, while a missing target is copied as null. Each component
// is fetched from its recorded object and used unchecked, so a recorded panel must carry the
// component its builder added.
void Wire(const Panels& p) {
    for (engine::GameObject* page : {p.m_PersianLeagueTableMenuUI, p.m_PremierLeagueTableMenuUI, p.m_LaLigaTableMenuUI}) {
        if (!page) continue;
        auto* table = page->GetComponent<UI::LeagueTableMenuUI>();
        table->m_MatchItemsMenuUI = p.m_MatchItemsMenuUI;
        table->m_MainMenuUI = p.m_MainMenuUI;
        table->m_CupRewardMenuUI = p.m_CupRewardMenuUI;
    }
    if (p.m_OrvantaLeagueGraphMenuUI) {
        auto* graph = p.m_OrvantaLeagueGraphMenuUI->GetComponent<UI::OrvantaLeagueGraphMenuUI>();
        graph->m_MatchItemsMenuUI = p.m_MatchItemsMenuUI;
        graph->m_MainMenuUI = p.m_MainMenuUI;
        // Only the cup graph links to the elimination screen; a league table has no knockout to
        // lose.
        graph->m_OrvantaLeagueEliminateMenuUI = p.m_OrvantaLeagueEliminateMenuUI;
        graph->m_CupRewardMenuUI = p.m_CupRewardMenuUI;
    }
    if (p.m_CupRewardMenuUI) {
        auto* reward = p.m_CupRewardMenuUI->GetComponent<UI::CupRewardMenuUI>();
        reward->m_MainMenuUI = p.m_MainMenuUI;
        reward->m_CoinReceiveMenuUI = p.m_CoinReceiveMenuUI;
    }
    if (p.m_CoinMenuUI) p.m_CoinMenuUI->GetComponent<Economy::CoinMenuUI>()->m_NoInternetConnectionMenuUI = p.m_NoInternetConnectionMenuUI;
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
