// The menu controller of a scene with canvas screens: one reference per screen panel, reachable
// from every component through UIControl::Current(). Screens are panels shown and hidden by
// their active flag; there is no screen stack. A panel whose screen the game does not have yet
// stays null, and the buttons that would open it are not shown.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo::UI {

class UIControl : public engine::Component {
public:
    using Panel = engine::GameObject*;

    static inline UIControl* m_Current = nullptr;
    static UIControl* Current() { return m_Current; }

    Panel m_OrvantaLeagueEliminateMenuUI = nullptr;
    Panel m_OrvantaLeagueGraphMenuUI = nullptr;
    Panel m_CharacterMenuUI = nullptr;
    Panel m_CoinMenuUI = nullptr;
    Panel m_CoinReceiveMenuUI = nullptr;
    Panel m_CupMenuUI = nullptr;
    Panel m_CupRewardMenuUI = nullptr;
    Panel m_CupPlayerTeamMenuUI = nullptr;
    Panel m_ExteraTimeMenuUI = nullptr;
    Panel m_FriendlyTeamMenuUI = nullptr;
    Panel m_PersianLeaguesPlayerTeamMenuUI = nullptr;
    Panel m_OrvantaLeaguesPlayerTeamMenuUI = nullptr;
    Panel m_PremierLeaguePlayerTeamMenuUI = nullptr;
    Panel m_LaLigaPlayerTeamMenuUI = nullptr;
    Panel m_LeagueSelectUI = nullptr;
    Panel m_MainMenuUI = nullptr;
    Panel m_MatchEndMenuUI = nullptr;
    Panel m_MatchItemsMenuUI = nullptr;
    Panel m_MatchLoadingMenuUI = nullptr;
    Panel m_MatchStartMenuUI = nullptr;
    Panel m_MatchUI = nullptr;
    Panel m_NoInternetConnectionMenuUI = nullptr;
    Panel m_PauseMenuUI = nullptr;
    Panel m_PersianLeagueTableMenuUI = nullptr;
    Panel m_PremierLeagueTableMenuUI = nullptr;
    Panel m_LaLigaTableMenuUI = nullptr;
    Panel m_PopUpUI_Goal = nullptr;
    Panel m_PopUpUI_HalfTime = nullptr;
    Panel m_RateQuestionMenuUI = nullptr;
    Panel m_SideMenuUI = nullptr;
    Panel m_TeamMenuUI = nullptr;
    Panel m_SquadMenuUI = nullptr;
    Panel m_WinMenuUI = nullptr;
    Panel m_TutorialUI = nullptr;
    Panel m_NoCoinMenuUI = nullptr;
    engine::Camera* m_EventCamera = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Null-safe panel switching for button handlers.
    static void Show(Panel panel);
    static void Hide(Panel panel);
    static void Switch(Panel from, Panel to);  // hides `from`, then shows `to`

    // Takes the camera tagged "MainCamera" as the event camera.
    void Awake() override;
    // Every canvas below this object, shown or not, draws for the event camera.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::UI
