// Opens the small fixed-size window that picture tests draw into, without the window's log
// lines; false (the window says why in lastError) where no OpenGL 3.3 core context can be
// had, so the caller can skip.
#pragma once
#include "platform/core/Debug.h"
#include "platform/window/Window.h"

inline bool OpenTestWindow(engine::Window& window, const char* title, int width, int height) {
    engine::WindowOptions options;
    options.title = title;
    options.width = width;
    options.height = height;
    options.resizable = false;
    engine::Debug::SetQuiet(true);
    const bool opened = window.Open(options);
    engine::Debug::SetQuiet(false);
    return opened;
}
