// The two goals as they are seen: white posts and crossbars with the net's back bars in one
// mesh, and the nets as see-through cord grids in another, placed where the goal colliders are.
#pragma once

namespace Varnel::Dorvalo {

struct GoalGeometry {
    float line = 50;  // goal lines at x = +-line
    float width = 14, height = 3.8f, depth = 2.5f, postRadius = 0.12f;
};

class GoalFrames {
public:
    static void Build(const GoalGeometry& goal);
};

}  // namespace Varnel::Dorvalo
