// Stands on all four sides of the ground: stepped terraces in the stadium's tier colours, a
// back wall and a roof over the far side, and a crowd of thousands of small figures on the
// steps, merged with its terrace into one mesh per stand: four draws for the lot.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

class StadiumStands {
public:
    struct Layout {
        engine::Vector2 half;     // pitch half-extents
        float frontDistance = 8;  // from the lines to the first step
        int rows = 18;
        std::vector<engine::Color> tiers;       // nearest tier first
        float crowdDensity = 0.7f;              // share of seats filled
        std::vector<engine::Color> supporters;  // shirt colours the crowd wears most
        uint32_t seed = 1;                      // the crowd's own draw, apart from the game's
    };
    static constexpr float RowDepth = 0.85f;
    static constexpr float RowRise = 0.48f;
    static constexpr float FrontHeight = 1.2f;

    static void Build(const Layout& layout);
    // Distance from the lines to the back of the stands.
    static float BackDistance(const Layout& layout) { return layout.frontDistance + float(layout.rows) * RowDepth; }
};

}  // namespace Varnel::Dorvalo
