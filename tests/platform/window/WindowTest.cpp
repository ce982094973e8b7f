// Under X11 the window asks SDL for EGL first; a system whose EGL cannot give it a context still
// gets its window, through GLX.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/Window.h"
#include "support/TestWindow.h"

TEST(Window, OpensThroughGlxWhereEglCannotLoad) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server: only X11 offers two GL interfaces";
    // X11 only: without an answering X server SDL would quietly take its offscreen driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        engine::Window first;
        if (!OpenTestWindow(first, "GL interface", 64, 48)) {
            unsetenv("SDL_VIDEODRIVER");
            GTEST_SKIP() << "no X11 window opens here: " << first.lastError();
        }
    }  // where this was the server's only client, the server now resets, as it does after the EGL try
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    engine::Window window;
    const bool opened = OpenTestWindow(window, "GL interface", 64, 48);
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(opened) << window.lastError();
    EXPECT_EQ(window.videoDriver(), "x11");
}
