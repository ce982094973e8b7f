// Builds the stadium scene's canvas and the match heads-up display on it: the score bar with
// both flags, the scores and the clock, the card of the footballer under control, the pause
// button, and the test-build result buttons (built hidden).
#pragma once
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace Varnel::Dorvalo::Gameplay {
class GameControl;
}

namespace Varnel::Dorvalo {

class MatchHudBuilder {
public:
    // Runs inside the stadium's build: fills the HUD screen (match.m_MatchUI, which carries the
    // MatchUI component and sits on the match canvas).
    static void BuildMatchHud(Gameplay::GameControl& match);
    // Score-bar themes by MatchUI::ScoreBarIndex, shared with the pause screen.
    static std::vector<std::shared_ptr<engine::Sprite>> ScoreBarThemes();
};

}  // namespace Varnel::Dorvalo
