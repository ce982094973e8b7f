// The two goals as they are seen: white posts and crossbars with the net's back bars in one
// mesh, and the nets as see-through cord grids in another, placed where the goal colliders are.
#pragma once

namespace Varnel::Dorvalo {

class GoalFrames {
public:
    struct Geometry {
        float line = 50;  // goal lines at x = +-line
        float width = 14, height = 3.8f, depth = 2.5f, postRadius = 0.12f;
    };
    static void Build(const Geometry& goal);
};

}  // namespace Varnel::Dorvalo
