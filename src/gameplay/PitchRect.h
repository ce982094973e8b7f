// A rectangle in the pitch's X-Z plane (x along the length, y along the width).
#pragma once
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

struct PitchRect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Minimum edges count as inside, maximum edges as outside.
    bool Contains(engine::Vector3 point) const {
        return point.x >= x && point.x < xMax() && point.z >= y && point.z < yMax();
    }
};

}  // namespace Varnel::Dorvalo::Gameplay
