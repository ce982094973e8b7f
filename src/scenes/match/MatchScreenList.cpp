// The screens of a stadium scene. A new screen adds its builder here.
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "presentation/MatchUI.h"
#include "scenes/MatchHudBuilder.h"
#include "scenes/match/MatchScreens.h"

namespace Varnel::Dorvalo::MatchScreens {

// The heads-up display starts hidden; the match controller shows it when play starts.
void BuildHud(Context& c) {
    engine::GameObject* screen = engine::GameObject::Create("MatchUI", c.canvas);
    screen->SetActive(false);
    engine::RectTransform::Require(screen)->Stretch();
    screen->AddComponent<UI::MatchUI>()->m_DataStorage = c.match.m_DataStorage;
    c.match.m_MatchUI = screen;
    MatchHudBuilder::BuildMatchHud(c.match);
}

void BuildAll(Context& c) {
    static constexpr void (*builders[])(Context&) = {BuildLineUpCard, BuildHud, BuildPause, BuildExtraTimeOffer,
                                                      BuildMatchEnd};
    for (auto build : builders) build(c);
}

}  // namespace Varnel::Dorvalo::MatchScreens
