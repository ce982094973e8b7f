// Builds the stadium scene's result screens on their own canvas: the match-end screen and the
// Orvanta League's elimination screen, with the scene's advertising glue and analytics.
#pragma once

namespace Varnel::Dorvalo::Gameplay {
class GameControl;
}

namespace Varnel::Dorvalo {

class MatchEndScreenBuilder {
public:
    // Fills match.m_MatchEndMenuUI (created hidden by the stadium build) and adds the elimination
    // screen beside it.
    static void Build(Gameplay::GameControl& match);
};

}  // namespace Varnel::Dorvalo
