// The templates a match scene instantiates: the match balls of the catalogue, the landing
// marker, the team, the referee and the ball effects.
#pragma once

namespace Varnel::Dorvalo {

class MatchTemplates {
public:
    static constexpr const char* LandPoint = "LandPoint";
    static constexpr const char* Team = "TeamPrefab1";
    static constexpr const char* Referee = "ReferyPrefab1";
    static constexpr const char* Footballer = "PlayerPrefab1";
    // The catalogue names the brain, marker and effect templates; these are registered too.

    static constexpr float BallRadius = 0.22f;  // twice a real ball's, to read from the stands camera
    static constexpr float BallMass = 0.45f;
    // Height of the goalkeeper's mover: his reach. The crossbar must stand higher.
    static constexpr float GoalkeeperHeight = 3.2f;

    // Registers every template above and one match ball per catalogue ball (its ObjPrefab).
    static void Register();
    // Builds the spare effects a match uses, so that its first sparks and dust take no new objects.
    static void PrewarmEffects();
};

}  // namespace Varnel::Dorvalo
