// Leaving the elimination screen.
#include "competitions/OrvantaLeagueEliminateMenuUI.h"

#include <string>

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "gameplay/GameplayTypes.h"
#include "platform/core/SceneManager.h"

namespace Varnel::Dorvalo::UI {

void OrvantaLeagueEliminateMenuUI::BtnExit() {
    const int type = m_DataStorage->MatchType;
    if (type != MatchTypes::OrvantaLeague && type != MatchTypes::PersianLeague &&
        type != MatchTypes::PremierLeague && type != MatchTypes::LaLiga)
        return;
    m_DataStorage->PlayedCupMatch = false;
    // An eliminated club has no next match (its opponent would be -1): the run is closed here,
    // so the next choice of the Orvanta League starts a new one.
    if (type == MatchTypes::OrvantaLeague && m_LeagueControl) {
        m_LeagueControl->CloseCompetition(type);
        m_LeagueControl->SaveBothStores();
    } else {
        m_DataStorage->SaveData();
    }
    engine::SceneManager::LoadScene(std::string(Gameplay::Scenes::MainMenu));
}

}  // namespace Varnel::Dorvalo::UI
