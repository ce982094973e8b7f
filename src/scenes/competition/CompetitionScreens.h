// The competition, result and coin screens of the menu scene, one builder per screen kind, each
// in its own file. Each builder puts its panels under `screens` (full-screen pages) or `dialogs`
// (drawn over them) and records them in Panels; Wire then points every action at the panel it
// leads to, once all of them exist.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::MenuScreens {
struct Context;
}

namespace Varnel::Dorvalo::CompetitionScreens {

struct Panels {
    // Built by the menus and handed in.
    engine::GameObject* m_MainMenuUI = nullptr;
    engine::GameObject* m_MatchItemsMenuUI = nullptr;
    engine::GameObject* m_NoInternetConnectionMenuUI = nullptr;
    // Built here.
    engine::GameObject* m_PersianLeagueTableMenuUI = nullptr;
    engine::GameObject* m_PremierLeagueTableMenuUI = nullptr;
    engine::GameObject* m_LaLigaTableMenuUI = nullptr;
    engine::GameObject* m_OrvantaLeagueGraphMenuUI = nullptr;
    engine::GameObject* m_OrvantaLeagueEliminateMenuUI = nullptr;
    engine::GameObject* m_CupRewardMenuUI = nullptr;
    engine::GameObject* m_CoinMenuUI = nullptr;
    engine::GameObject* m_CoinReceiveMenuUI = nullptr;
};

void BuildLeagueTables(engine::Transform* screens, Panels& p);
void BuildOrvantaGraph(engine::Transform* screens, Panels& p);
void BuildReward(engine::Transform* screens, Panels& p);
void BuildCoinScreens(engine::Transform* dialogs, Panels& p);
// The four club pickers, straight into the menu controller's fields.
void BuildClubPickers(MenuScreens::Context& c);
// The elimination screen; the stadium scene places one too.
engine::GameObject* BuildElimination(engine::Transform* parent);
void Wire(const Panels& p);

}  // namespace Varnel::Dorvalo::CompetitionScreens
