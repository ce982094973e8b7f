// Quads over the scene for the GUI pass, in screen pixels with the origin at the top left and y
// down (the GUI's convention). Queued during the pass, drawn in submission order by Flush(),
// which the frame loop's endGUI hook calls. Headless, Flush() just empties the queue.
#pragma once
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace engine {

struct Rect2D {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect2D&) const = default;
};

class Draw2D {
public:
    struct Quad {
        Rect2D screen;
        Rect2D uv;  // texture coordinates, v up: (0, 0, 1, 1) is the whole texture upright
        const Texture2D* texture;  // nullptr: plain colour
        Color color;
        Rect2D clip;  // width <= 0: no clipping
    };

    static void DrawQuad(const Rect2D& screen, const Texture2D* texture, const Rect2D& uv, Color color);
    static void DrawRect(const Rect2D& screen, Color color) { DrawQuad(screen, nullptr, {0, 0, 1, 1}, color); }
    // Later quads are cut to this rectangle (screen pixels, top-left origin) until cleared.
    static void SetClip(const Rect2D& clip) { clip_ = clip; }
    static void ClearClip() { clip_ = Rect2D{}; }

    static const std::vector<Quad>& queued() { return queue_; }
    static void Flush();

private:
    static inline std::vector<Quad> queue_;  // capacity kept across frames
    static inline Rect2D clip_;
};

}  // namespace engine
