// The competition chooser: the Persian league, the Orvanta League, the Premier League and
// LaLiga. A saved season reopens its table (or the Orvanta bracket); otherwise the team picker
// of that competition opens. A competition whose screens the game lacks is not offered.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class LeagueControl;
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo::UI {

class LeagueSelectPanel : public engine::Component {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    // The competition buttons, hidden on the first frame when their screens are missing.
    engine::GameObject* m_PersianLeagueButton = nullptr;
    engine::GameObject* m_OrvantaLeagueButton = nullptr;
    engine::GameObject* m_PremierLeagueButton = nullptr;
    engine::GameObject* m_LaLeagueButton = nullptr;
    engine::GameObject* m_AddCoinButton = nullptr;

    void BtnBack();
    void BtnPersianLeague();
    void BtnOrvantaLeague();
    void BtnPremierLeague();
    void BtnLaLeague();
    void BtnAddCoin();

    // Whether any competition can be entered: the main menu offers the chooser only then.
    static bool AnyCompetitionReachable();

    void Start() override;

private:
    void OpenCompetition(int matchType, bool saved, engine::GameObject* table, engine::GameObject* picker);
};

}  // namespace Varnel::Dorvalo::UI
