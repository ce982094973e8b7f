// Renderer settings chosen at start-up.
#pragma once

namespace engine {

struct GraphicsOptions {
    int msaaSamples = 4;  // 0 or 1 = no multisampling; clamped to what the driver offers
};

}  // namespace engine
