// Advertising boards round the pitch: one mesh of panels, each panel an invented sponsor in
// block letters on one of the stadium's board colours, readable from the pitch.
#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

class AdBoards {
public:
    // half: the pitch's half-extents; the boards stand `distance` outside the lines.
    static void Build(engine::Vector2 half, float distance, float height, const std::vector<engine::Color>& colours);
};

}  // namespace Varnel::Dorvalo
