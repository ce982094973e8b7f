// The renderer's entry points for the main loop. Headless (the default) is the null backend:
// nothing is drawn, camera math still works with Screen's size. Windowed: after Window::Open,
// InitializeOpenGL() on the window's current OpenGL 3.3 core context.
#pragma once
#include <cstdint>
#include <string>

#include "platform/render/GraphicsOptions.h"
#include "platform/render/RenderStats.h"

namespace engine {

class RenderBackend;

class Graphics {
public:
    // False, with one log line saying what failed, when the context lacks what the renderer needs.
    static bool InitializeOpenGL(const GraphicsOptions& options = {});
    static void Shutdown();  // back to the null backend; call before the context goes
    static bool isHeadless();

    // Draws every enabled camera (ascending depth) into the back buffer; the frame loop's render
    // hook. The GUI pass may draw on top afterwards, then the window swaps.
    static void RenderFrame();
    // Writes the back buffer as a PNG. False with a log line when headless or the file fails.
    static bool WriteScreenshot(const std::string& path);
    static const RenderStats& stats();
    // Identifies the current OpenGL context for GPU resource slots (GpuHandle, GlResources);
    // 0 when headless. A new context after Shutdown gets a new number.
    static uint32_t contextGeneration();
    // Blocks until the GPU has finished the frame (timing: with the offscreen driver swapping
    // is a no-op and work would otherwise queue up).
    static void WaitForGpu();
    // A one-line description of the active backend ("OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe").
    static std::string Describe();

private:
    static RenderBackend& backend();
};

}  // namespace engine
