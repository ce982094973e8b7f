// What the last rendered frame cost.
#pragma once

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;     // draws skipped by the frustum test
    int cameras = 0;
    float cpuMs = 0.0f;  // CPU time in RenderFrame (GL calls issued, not GPU completion)
};

}  // namespace engine
