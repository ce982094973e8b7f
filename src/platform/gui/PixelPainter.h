// Paints code-made art into an RGBA texture: shapes given as inside tests, antialiased by 4x4
// supersampling, with a colour per sample (patterns, gradients) blended over what is there.
// Coordinates are pixels with the origin at the top left, y down, like the GUI's.
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gui/Rect.h"
#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace engine {

class PixelPainter {
public:
    // A transparent canvas; Clamp wrap and bilinear filtering, as sprites want.
    PixelPainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // inside(x, y) -> bool and colour(x, y) -> Color are evaluated at 16 points per pixel of
    // `bounds` (the whole canvas when empty), which must hold the shape.
    template <class Inside, class Paint>
    void Fill(Inside&& inside, Paint&& colour, Rect bounds = {});
    template <class Inside>
    void FillSolid(Inside&& inside, Color colour, Rect bounds = {}) {
        Fill(inside, [colour](float, float) { return colour; }, bounds);
    }

    // Hands the pixels over; the painter is empty afterwards.
    std::shared_ptr<Texture2D> Finish();

private:
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::shared_ptr<Texture2D> texture_;
};

template <class Inside, class Paint>
void PixelPainter::Fill(Inside&& inside, Paint&& colour, Rect bounds) {
    constexpr int n = 4;
    const bool whole = bounds.width <= 0 || bounds.height <= 0;
    const int x0 = whole ? 0 : std::max(0, int(std::floor(bounds.xMin())));
    const int y0 = whole ? 0 : std::max(0, int(std::floor(bounds.yMin())));
    const int x1 = whole ? width_ : std::min(width_, int(std::ceil(bounds.xMax())));
    const int y1 = whole ? height_ : std::min(height_, int(std::ceil(bounds.yMax())));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int hits = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const float px = float(x) + (float(sx) + 0.5f) / n, py = float(y) + (float(sy) + 0.5f) / n;
                    if (!inside(px, py)) continue;
                    const Color c = colour(px, py);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++hits;
                }
            }
            if (hits == 0 || a <= 0) continue;
            // Average over the covered samples (premultiplied), coverage as the share covered.
            Blend(x, y, Color(r / a, g / a, b / a, a / float(hits)), float(hits) / float(n * n));
        }
    }
}

}  // namespace engine
