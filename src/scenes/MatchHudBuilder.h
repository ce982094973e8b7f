// Builds the stadium scene's canvas and the match heads-up display on it: the score bar with
// both flags, the scores and the clock, the card of the footballer under control, the pause
// button, and the test-build result buttons (built hidden).
#pragma once

namespace Varnel::Dorvalo::Gameplay {
class GameControl;
}

namespace Varnel::Dorvalo {

class MatchHudBuilder {
public:
    // Runs inside the stadium's build, after the match controller's screens exist: puts the
    // HUD screen (match.m_MatchUI, which carries the MatchUI component) on a new canvas and
    // fills it.
    static void BuildMatchHud(Gameplay::GameControl& match);
};

}  // namespace Varnel::Dorvalo
