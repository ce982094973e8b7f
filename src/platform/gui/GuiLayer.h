// The 2D layer's place in the frame. Install() hooks it around the GUI pass:
//   before OnGUI: pointers read, canvases laid out, pointers routed to canvas controls,
//                 the immediate-mode state reset;
//   after OnGUI:  canvases laid out again (handlers and OnGUI may have changed them), then,
//                 with an OpenGL context, canvases and immediate-mode draws tessellated and
//                 drawn over the 3D frame. Headless, nothing is tessellated or drawn.
// It also lets input scripts click canvas buttons by name.
#pragma once
#include "platform/gui/DrawList.h"
#include "platform/gui/GuiStats.h"

namespace engine {

class GuiLayer {
public:
    // Sets FrameLoop's beginGUI and endGUI hooks (keeping any already set, which run first)
    // and the input script's click handler. Call once, after the window and renderer start.
    static void Install();

    static void BeginFrame();
    static void EndFrame();

    // Fills `list` with this frame's canvases and immediate-mode draws, as EndFrame draws them.
    static void BuildDrawList(DrawList& list);

    static const GuiStats& Stats() { return stats_; }

private:
    static inline GuiStats stats_;
    static inline DrawList list_;
};

}  // namespace engine
