// Sky, sun, ambient light and fog of a stadium by its time of day: a high warm sun by day, a
// low amber one at dusk under a glowing sky, and at night the floodlights' white light from high
// above, falling away beyond the pitch into the dark (or a dim moon where there are none). The
// grass keeps its green and the lines their white at every hour: the hour shows in the sky, the
// stands and the fog.
#pragma once
#include <string>

#include "platform/math/Vector2.h"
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
        engine::Vector2 pitchHalf;  // the floodlights' pool covers this and a margin round it
    };
    static void Apply(const Sky& look);
};

}  // namespace Varnel::Dorvalo
