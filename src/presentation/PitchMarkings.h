// The lines of a football pitch as one ground mesh, sized from the pitch's half-extents: touch
// and goal lines, halfway line, centre circle and spot, goal and penalty areas, penalty spots
// and arcs, corner arcs.
#pragma once
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"

namespace Varnel::Dorvalo {

class PitchMarkings {
public:
    static constexpr float LineWidth = 0.15f;
    // half: (goal line x, touch line z) half-extents; goalWidth: inside width between the posts.
    static std::shared_ptr<engine::Mesh> Build(engine::Vector2 half, float goalWidth);
};

}  // namespace Varnel::Dorvalo
