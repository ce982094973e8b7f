// What a headless simulated match is asked to play.
#pragma once

namespace Varnel::Dorvalo::Gameplay {

struct SimulationOptions {
    int Team1 = 0;        // catalogue team IDs
    int Team2 = 1;
    int Stadium = 1;      // 1..7: plays in "Stadium_<Stadium>"
    int Minutes = 3;      // match length
    int Seed = 0;
    bool Autoplay = true;  // team 1 is driven by the AI as well
    float FixedDt = 1.0f / 60.0f;
    // Frame-clock seconds after which the run stops and leaves the match as it stands (for
    // benchmarks and tests); 0 plays to the final whistle.
    float StopAfterSeconds = 0;

    static constexpr int MinStadium = 1;
    static constexpr int MaxStadium = 7;
    static constexpr int MinMinutes = 1;
    static constexpr int MaxMinutes = 90;
};

}  // namespace Varnel::Dorvalo::Gameplay
