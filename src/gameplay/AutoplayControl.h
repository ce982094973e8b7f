// Hands the human's team to the AI when the run asks for it (--autoplay), so a match started
// from the menus plays itself to the end, headless or not.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class TeamControl;

class AutoplayControl : public engine::Component {
public:
    static inline bool Enabled = false;  // set once from the command line

    // Team 1 and the footballer it controls are driven by the AI from now on.
    static void HandTeamToAI(TeamControl& team);

    // On the match's first frame, once both teams stand.
    void LateUpdate() override;

private:
    bool handed_ = false;
};

}  // namespace Varnel::Dorvalo::Gameplay
