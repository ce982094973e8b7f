// The elimination screen of the Orvanta League: the run is over; its exit closes the run and
// goes back to the menu scene, which stays on its own page.
#pragma once
#include "platform/core/Component.h"

class LeagueControl;
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class OrvantaLeagueEliminateMenuUI : public engine::Component {
public:
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;

    void BtnExit();
};

}  // namespace Varnel::Dorvalo::UI
