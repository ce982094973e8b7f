// The lines of a football pitch as one ground mesh, sized from the pitch's half-extents: touch
// and goal lines, halfway line, centre circle and spot, goal and penalty areas, penalty spots
// and arcs, corner arcs. Each vertex's uv is its offset from its stroke's centre line, which the
// paint reads to keep far lines at least a pixel wide.
#pragma once
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Varnel::Dorvalo {

class PitchMarkings {
public:
    static constexpr float LineWidth = 0.15f;
    // Thinnest a line is drawn on screen, in pixels.
    static constexpr float MinScreenWidth = 1.0f;
    // half: (goal line x, touch line z) half-extents; goalWidth: inside width between the posts.
    static std::shared_ptr<engine::Mesh> Build(engine::Vector2 half, float goalWidth);
    // The white paint the lines are drawn with.
    static std::shared_ptr<engine::Material> Paint();
};

}  // namespace Varnel::Dorvalo
