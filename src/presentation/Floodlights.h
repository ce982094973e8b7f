// Four floodlight towers behind the corners of the stands, their lamp banks lit and haloed.
#pragma once
#include "platform/math/Vector2.h"

namespace Varnel::Dorvalo {

class Floodlights {
public:
    // corner: where the towers stand (x, z), mirrored into all four corners.
    static void Build(engine::Vector2 corner, float height, bool lit);
};

}  // namespace Varnel::Dorvalo
