// A league's table screen (the Persian league, the Premier League or LaLiga, by m_MatchType):
// the eight rows in table order with the human's club highlighted, the next match, and the
// actions: play the next matchday, start a new season, go back. Everything is read from the
// competition store each frame, so the screen is current whenever it is shown.
#pragma once
#include <array>

#include "platform/core/Component.h"

class LeagueControl;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class RowData;

class LeagueTableMenuUI : public engine::Component {
public:
    static constexpr int Rows = 8;

    int m_MatchType = 0;  // 2 Persian league, 4 Premier League, 5 LaLiga
    std::array<RowData*, Rows> m_TableData{};
    std::array<engine::Text*, 2> TeamNames{};
    std::array<engine::Image*, 2> TeamLogos{};
    engine::GameObject* NextMatchPanel = nullptr;
    engine::GameObject* NewLeagueButton = nullptr;
    engine::Text* NextButtonText = nullptr;  // "Play", or "Season over" once all matchdays are played
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    // The screens these actions lead to.
    engine::GameObject* m_MatchItemsMenuUI = nullptr;
    engine::GameObject* m_MainMenuUI = nullptr;
    engine::GameObject* m_CupRewardMenuUI = nullptr;

    void BtnNext();
    void BtnNewLeague();
    void BtnBack();

    void OnEnable() override { shownLevel_ = -1; }
    void Update() override;

private:
    void ShowInstead(engine::GameObject* next);
    void ShowNextMatch(int human, int opponent);
    // The next-match panel is refilled when the screen is shown and when the matchday changes.
    int shownLevel_ = -1;
};

}  // namespace Varnel::Dorvalo::UI
