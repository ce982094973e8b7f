// Sky, sun, ambient light and fog of a stadium by its time of day: a high warm sun by day, a
// low orange one at dusk, and at night the floodlights' white light from high above (or a dim
// moon where there are none).
#pragma once
#include <string>

#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

class StadiumLighting {
public:
    struct Sky {
        std::string time = "day";  // "day", "dusk" or "night"
        engine::Color top, horizon, fog;
        float fogDensity = 0.002f;
        bool floodlights = false;
        bool overcast = false;  // rain or snow: a flatter, greyer light
    };
    static void Apply(const Sky& look);
};

}  // namespace Varnel::Dorvalo
