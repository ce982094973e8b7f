// What the last frame of the 2D layer cost.
#pragma once
#include <cstddef>

namespace engine {

struct GuiStats {
    int drawCalls = 0;
    int vertices = 0;
    int guiCommands = 0;     // immediate-mode draws recorded in the pass
    int canvasElements = 0;  // canvas nodes laid out (both layout runs)
    float beginMs = 0;       // layout and pointer dispatch before the pass
    float endMs = 0;         // layout, tessellation, atlas upload and draw calls after the pass
    size_t atlasBytes = 0;   // glyph atlas pages in use
    int atlasPages = 0;
};

}  // namespace engine
