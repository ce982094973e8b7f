// The window the drawing benchmarks measure in: 1280x720, no vsync, the renderer started on
// it, without the window's log lines. False where no OpenGL 3.3 core context can be had.
#pragma once
#include "platform/core/Debug.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"

inline bool OpenBenchWindow(engine::Window& window, const char* title, const engine::GraphicsOptions& graphics = {}) {
    engine::WindowOptions options;
    options.title = title;
    options.vsync = false;
    engine::Debug::SetQuiet(true);
    const bool opened = window.Open(options) && engine::Graphics::InitializeOpenGL(graphics);
    engine::Debug::SetQuiet(false);
    return opened;
}
