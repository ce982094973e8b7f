// How the game window opens.
#pragma once
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Dorvalo";
    int width = 1280;  // window size in screen coordinates (HiDPI drawable may be larger)
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen; F11 or Alt+Enter toggles at run time
    bool resizable = true;
    bool vsync = true;  // the --no-vsync switch clears it
    bool highDpi = true;
};

}  // namespace engine
