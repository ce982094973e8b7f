// Autoplay of the human's team.
#include "gameplay/AutoplayControl.h"

#include "gameplay/GameControl.h"
#include "gameplay/TeamControl.h"

namespace Varnel::Dorvalo::Gameplay {

void AutoplayControl::HandTeamToAI(TeamControl& team) {
    team.ControlType = ControlTypes::AI;
    if (Player* current = team.Players[size_t(team.InControlPlayer)]) team.SetControlForPlayer(current);
}

void AutoplayControl::LateUpdate() {
    if (handed_ || !Enabled) return;
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match || !match->Team1) return;
    HandTeamToAI(*match->Team1);
    handed_ = true;
}

}  // namespace Varnel::Dorvalo::Gameplay
