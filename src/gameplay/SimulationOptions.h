// What a headless simulated match is asked to play.
#pragma once
#include "gameplay/MatchSetup.h"

namespace Varnel::Dorvalo::Gameplay {

// The teams, stadium and length come from the match choices.
struct SimulationOptions : MatchChoices {
    int Seed = 0;
    bool Autoplay = true;  // team 1 is driven by the AI as well
    float FixedDt = 1.0f / 60.0f;
    bool Replay = false;  // play each goal's instant replay (held frames; the match is unchanged)
    bool Team2First = false;  // build (and so update) team 2's objects before team 1's
    // Frame-clock seconds after which the run stops and leaves the match as it stands (for
    // benchmarks and tests); 0 plays to the final whistle.
    float StopAfterSeconds = 0;
};

}  // namespace Varnel::Dorvalo::Gameplay
