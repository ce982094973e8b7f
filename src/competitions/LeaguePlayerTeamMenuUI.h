// A competition's club picker (the Persian league, the Premier League, LaLiga or the Orvanta
// League, by m_MatchType): the club chosen starts a new season or run, saved at once, and its
// table or bracket opens.
#pragma once
#include "platform/core/Component.h"

class LeagueControl;
namespace engine {
class GameObject;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class TeamSelectPanel;

class LeaguePlayerTeamMenuUI : public engine::Component {
public:
    int m_MatchType = 0;  // 1 Orvanta League, 2 Persian league, 4 Premier League, 5 LaLiga
    TeamSelectPanel* m_TeamPanel = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;

    void BtnNext();
    void BtnBack();
};

}  // namespace Varnel::Dorvalo::UI
