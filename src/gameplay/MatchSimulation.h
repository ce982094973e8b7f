// Plays one match headless from kick-off to the final whistle and reports it as JSON.
#pragma once
#include "gameplay/SimulationOptions.h"
#include "gameplay/SimulationResult.h"

namespace Varnel::Dorvalo::Gameplay {

class MatchSimulation {
public:
    // Needs the catalogue loaded and the game's scenes registered. Resets the world, seeds the
    // random generator, writes the match choices into the progress store (in memory; nothing is
    // saved), loads the stadium and steps fixed frames until the match ends. The same options
    // give the same report, "wall_seconds" aside.
    static SimulationResult RunSimulatedMatch(const SimulationOptions& options);

    // A match in which the ball's situation (match state and owner) has not changed for this
    // long is stuck: the report says so and the run stops.
    static constexpr float StallSeconds = 120.0f;
};

}  // namespace Varnel::Dorvalo::Gameplay
