// The outcome of a headless simulated match: the JSON report, or why none was played.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Varnel::Dorvalo::Gameplay {

struct SimulationResult {
    std::string Error;     // empty when the match was played; names the valid range otherwise
    nlohmann::json Report;  // score, events, possession, frames, times and the sanity checks

    bool Ok() const { return Error.empty(); }
};

}  // namespace Varnel::Dorvalo::Gameplay
