// Renderer settings chosen at start-up.
#pragma once

namespace engine {

struct GraphicsOptions {
    int msaaSamples = 4;  // 0 or 1 = no multisampling; clamped to what the driver offers
    bool fxaa = false;    // a post-process pass that smooths edges after the scene (no multisampling)
    // Streamed geometry written through buffers mapped once, where the driver can; off, each
    // write maps its own range.
    bool persistentStreams = true;

    // The anti-aliasing setting's value: 0 off, 1 the post-process pass, 2 or 4 samples.
    static GraphicsOptions ForAntiAliasing(int mode) {
        GraphicsOptions o;
        o.msaaSamples = mode >= 2 ? mode : 0;
        o.fxaa = mode == 1;
        return o;
    }
};

}  // namespace engine
