// The Orvanta League screen: during the three group matchdays the eight groups with a marker
// on the human's club and its group points; from the last sixteen on, the bracket filled round
// by round with the marker on the human's furthest slot. The next match and the actions: play
// it, start a new run, go back; once the run is over, on to the elimination or reward screen.
#pragma once
#include <array>

#include "platform/core/Component.h"

class LeagueControl;
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class OrvantaLeagueGraphMenuUI : public engine::Component {
public:
    static constexpr int GroupClubs = 32;
    static constexpr int Groups = 8;
    static constexpr int ChartSlots = 31;  // 0-15 last 16, 16-23 quarter-finals, 24-27 semi-finals, 28-29 final, 30 winner
    static constexpr int FirstClub = 16;

    std::array<engine::Image*, GroupClubs> GroupTeamFlag{};  // flag i shows club 16 + i, under group panel i / 4
    std::array<engine::GameObject*, Groups> GroupPanels{};
    engine::RectTransform* GroupPlayerTeam = nullptr;  // marker on the human's club in the group view
    std::array<engine::Image*, ChartSlots> ChartTeamFlags{};
    engine::RectTransform* ChartPlayerTeam = nullptr;  // marker in the bracket, a child of ChartPanel
    engine::GameObject* GroupScorePanel = nullptr;
    engine::GameObject* ChartPanel = nullptr;
    std::array<engine::Text*, 2> TeamNames{};
    std::array<engine::Image*, 2> TeamLogos{};
    engine::GameObject* NextMatchPanel = nullptr;
    engine::GameObject* NewLeagueButton = nullptr;
    engine::Text* PlayerTeamScoreText = nullptr;
    engine::Text* NextButtonText = nullptr;  // "Play", or "Continue" once the run is over
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    engine::GameObject* m_MatchItemsMenuUI = nullptr;
    engine::GameObject* m_MainMenuUI = nullptr;
    engine::GameObject* m_OrvantaLeagueEliminateMenuUI = nullptr;
    engine::GameObject* m_CupRewardMenuUI = nullptr;

    void BtnNext();
    void BtnResetCup();
    void BtnBack();

    void OnEnable() override { shownLevel_ = -1; }
    void Update() override;

private:
    void ShowNextMatch(bool running);
    void ShowGroups();
    void ShowBracket();
    void ShowFlag(engine::Image* picture, int club) const;
    void ShowInstead(engine::GameObject* next);
    int shownLevel_ = -1;  // pictures are refilled when the screen is shown and when the stage changes
};

}  // namespace Varnel::Dorvalo::UI
