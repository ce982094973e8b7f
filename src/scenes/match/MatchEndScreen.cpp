// The match-end screen: its panel, which the result screens' builder fills on its own canvas.
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "scenes/MatchEndScreenBuilder.h"
#include "scenes/match/MatchScreens.h"

namespace Varnel::Dorvalo::MatchScreens {

void BuildMatchEnd(Context& c) {
    c.match.m_MatchEndMenuUI = engine::GameObject::Create("MatchEndMenuUI");
    c.match.m_MatchEndMenuUI->SetActive(false);
    MatchEndScreenBuilder::Build(c.match);
}

}  // namespace Varnel::Dorvalo::MatchScreens
