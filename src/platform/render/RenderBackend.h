// What Graphics asks of a backend: draw the cameras, read the image back, describe itself.
#pragma once
#include <cstdint>
#include <string>

#include "platform/render/RenderStats.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool isHeadless() const = 0;
    virtual void RenderFrame(RenderStats& stats) = 0;
    virtual bool WriteScreenshot(const std::string& path) = 0;
    virtual void WaitForGpu() = 0;
    virtual uint32_t contextGeneration() const = 0;  // 0: no context
    virtual std::string Describe() const = 0;
};

}  // namespace engine
