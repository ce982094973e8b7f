// The SDL2 window with its OpenGL 3.3 core context, and the event pump that feeds engine::Input.
// Without a display SDL picks its offscreen (EGL) driver, so rendering works with no X server.
#pragma once
#include <memory>
#include <string>

#include "platform/window/WindowOptions.h"

namespace engine {

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window and context, makes it current and sets Screen to the drawable size.
    // On failure logs one line (what is needed, what was found) and returns false.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const;
    const std::string& lastError() const { return error_; }

    // Drains SDL events into Input's live state: keys, mouse, touches, game controllers (with
    // hot-plug), resizes, the fullscreen toggle and the close button.
    void PumpEvents();
    void Swap();

    bool quitRequested() const { return quit_; }
    void SetFullscreen(bool fullscreen);
    bool isFullscreen() const;
    void SetVsync(bool vsync);
    // Window size in screen coordinates and drawable size in pixels (they differ on HiDPI).
    int width() const;
    int height() const;
    int drawableWidth() const;
    int drawableHeight() const;
    std::string videoDriver() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace engine
