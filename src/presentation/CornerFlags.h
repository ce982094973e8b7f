// A flag on a thin white pole at each corner of the pitch, all four in one draw.
#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

class CornerFlags {
public:
    static void Build(engine::Vector2 half, engine::Color flag);
};

}  // namespace Varnel::Dorvalo
