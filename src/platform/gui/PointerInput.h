// The frame's pointers for the 2D layer, in GUI pixels (origin top left): the mouse's left
// button and every touch. While touches are down the mouse is ignored, because the window
// system also turns touches into mouse events.
#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace engine {

struct Pointer {
    static constexpr int MouseId = -1;
    int id = MouseId;        // touch finger id, or MouseId
    Vector2 position;        // pixels, top left origin
    Vector2 pressPosition;   // where the current or last press began
    bool held = false;       // down this frame
    bool pressed = false;    // went down this frame
    bool released = false;   // went up this frame
};

class PointerInput {
public:
    // Reads Input's frame snapshot; call once per frame before the GUI pass.
    static void Update();
    static const std::vector<Pointer>& Pointers() { return pointers_; }
    // The mouse when it is in use this frame, else null.
    static const Pointer* Mouse();
    static void Reset() { pointers_.clear(); }

private:
    // A pointer with this id as last frame left it: it keeps where its press began.
    static Pointer Previous(int id);
    static void AddMouse(float screenHeight);
    static void AddTouches(float screenHeight);

    static inline std::vector<Pointer> pointers_, previous_;  // capacity kept across frames
};

}  // namespace engine
