// The logical screen in pixels. The window sets it from the drawable size; headless runs keep
// the default so camera math and GUI layout behave as on a 1280x720 display.
#pragma once

namespace engine {

class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;
    static void Reset() { width = 1280; height = 720; }
};

}  // namespace engine
