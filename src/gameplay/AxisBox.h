// An axis-aligned box in world space (a goal's trigger volume).
#pragma once
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

struct AxisBox {
    engine::Vector3 min;
    engine::Vector3 max;

    // Faces count as inside.
    bool Contains(engine::Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

}  // namespace Varnel::Dorvalo::Gameplay
