// How a stadium looks: sky, light, fog and the colours of the stands, crowd and boards. The
// match code reads none of it; the stadium dressing draws from it.
#pragma once
#include <string>
#include <vector>

#include "data/ColorRGBA.h"

namespace Varnel::Dorvalo {

struct StadiumLook {
    std::string Sky = "day";  // "day", "dusk" or "night"
    ScriptableObjects::ColorRGBA SkyTop{0.35f, 0.55f, 0.85f, 1};
    ScriptableObjects::ColorRGBA SkyHorizon{0.75f, 0.85f, 0.95f, 1};
    bool Floodlights = false;
    ScriptableObjects::ColorRGBA FogColor{0.75f, 0.8f, 0.85f, 1};
    float FogDensity = 0.002f;
    std::vector<ScriptableObjects::ColorRGBA> StandColors;  // stand tiers, nearest first
    float CrowdDensity = 0.7f;                              // share of seats filled, 0..1
    std::vector<ScriptableObjects::ColorRGBA> BoardColors;  // advertising boards, in turn
};

}  // namespace Varnel::Dorvalo
