// Headless backend: draws nothing, so runs without a display cost no rendering time.
#pragma once
#include "platform/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    bool isHeadless() const override { return true; }
    void RenderFrame(RenderStats& stats) override { stats = RenderStats{}; }
    bool WriteScreenshot(const std::string& path) override;
    void WaitForGpu() override {}
    uint32_t contextGeneration() const override { return 0; }
    std::string Describe() const override { return "headless (nothing drawn)"; }
};

}  // namespace engine
