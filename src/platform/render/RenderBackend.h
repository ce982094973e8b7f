// What Graphics asks of a backend: draw the cameras, read the image back, describe itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Draw2D.h"

#include "platform/render/RenderStats.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool isHeadless() const = 0;
    virtual void RenderFrame(RenderStats& stats) = 0;
    virtual bool WriteScreenshot(const std::string& path) = 0;
    virtual void WaitForGpu() = 0;
    // GUI quads over the frame, in order; adds its draws to the frame's stats.
    virtual void DrawQuads2D(const std::vector<Draw2D::Quad>& quads, RenderStats& stats) = 0;
    virtual std::string Describe() const = 0;
    // Names the current OpenGL context (0 when there is none): GPU names of other contexts are stale.
    virtual uint32_t contextGeneration() const { return 0; }
};

}  // namespace engine
