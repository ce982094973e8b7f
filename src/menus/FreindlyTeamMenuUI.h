// The friendly-match chooser: the human's team and the opponent, each on its own picker. Both
// choices are written to the progress store whether the user goes on or back.
#pragma once
#include <array>

#include "platform/core/Component.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class TeamSelectPanel;

class FreindlyTeamMenuUI : public engine::Component {
public:
    std::array<TeamSelectPanel*, 2> m_TeamPanels{};  // [0] the human's team, [1] the opponent
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void BtnNext();
    void BtnBack();
    void BtnAddCoin();

private:
    void WriteTeams();
};

}  // namespace Varnel::Dorvalo::UI
