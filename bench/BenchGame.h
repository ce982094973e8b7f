// The real game for the benchmarks that play it: content and scenes loaded once per process,
// however many benchmarks ask.
#pragma once
#include <string>
#include <utility>

#include "data/Content.h"
#include "data/ContentLoader.h"
#include "gameplay/SimulationOptions.h"
#include "platform/core/ContentDirectory.h"
#include "scenes/GameScenes.h"

// False when the content folder is missing or malformed.
inline bool LoadGameOnce() {
    static bool loaded = false;
    if (loaded) return true;
    const std::string dir = engine::ContentDirectory::Find();
    Varnel::Dorvalo::ContentLoader::Result content = Varnel::Dorvalo::ContentLoader::Load(dir);
    if (!content.Ok()) return false;
    Varnel::Dorvalo::ScriptableObjects::Content::SetMain(std::move(content.content));
    Varnel::Dorvalo::RegisterGameScenes(dir);
    loaded = true;
    return true;
}

// The survey's match for a seed: teams, stadium and seed drawn from it, played by the AI.
inline Varnel::Dorvalo::Gameplay::SimulationOptions SurveyMatch(int seed, int minutes) {
    Varnel::Dorvalo::Gameplay::SimulationOptions o;
    o.Team1 = seed % 16;
    o.Team2 = 16 + seed % 32;
    o.Stadium = 1 + seed % 7;
    o.Minutes = minutes;
    o.Seed = seed;
    return o;
}
