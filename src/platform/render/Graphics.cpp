// Backend selection and the frame's render entry point.
#include "platform/render/Graphics.h"

#include <memory>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/gl/GlRenderBackend.h"

namespace engine {
namespace {
// Holds the active backend and forwards the render calls to it. A null backend is in place from
// the first use until InitializeOpenGL() succeeds, and again after Shutdown(), so callers need no
// check. RenderFrame() hands gStats to the backend, and stats() reads it.
std::unique_ptr<RenderBackend>& Current() {
    static std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    return backend;
}
RenderStats gStats;
}  // namespace

RenderBackend& Graphics::backend() { return *Current(); }

bool Graphics::InitializeOpenGL(const GraphicsOptions& options) {
    auto gl = GlRenderBackend::Create(options);
    // On failure the current backend stays in place.
    if (!gl) return false;
    Current() = std::move(gl);
    return true;
}

void Graphics::Shutdown() {
    // Replacing the pointer destroys the old backend, so a reference obtained earlier from
    // backend() must not be kept across this call.
    Current() = std::make_unique<NullRenderBackend>();
    gStats = RenderStats{};
}

bool Graphics::isHeadless() { return backend().isHeadless(); }
void Graphics::RenderFrame() { backend().RenderFrame(gStats); }
bool Graphics::WriteScreenshot(const std::string& path) { return backend().WriteScreenshot(path); }
const RenderStats& Graphics::stats() { return gStats; }
void Graphics::WaitForGpu() { backend().WaitForGpu(); }
uint32_t Graphics::contextGeneration() { return backend().contextGeneration(); }
std::string Graphics::Describe() { return backend().Describe(); }

}  // namespace engine
