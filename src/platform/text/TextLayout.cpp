// Placing a cached layout: one offset per line, rounded so glyph bitmaps land on whole pixels.
#include "platform/text/TextLayout.h"

#include <cmath>

namespace engine {

// Moves a layout's stored quads into a rectangle. AppendPlaced asks LineOffset for each line's
// shift and adds it to copies, so one layout can serve many rectangles. Centring a 41-pixel line
// in a width of 100 at left 10 gives 39.5, rounded to 40. A wider line gets negative spare width
// and overhangs.
TextLayout::Offset TextLayout::LineOffset(size_t line, const PixelRect& rect, TextAnchor anchor) const {
    const float spareWidth = rect.width - lines_[line].width;
    const float spareHeight = rect.height - metrics_.height;
    return Offset{std::round(rect.left + HorizontalShare(anchor) * spareWidth),
                  std::round(rect.top + VerticalShare(anchor) * spareHeight)};
}

// Appends without clearing out; texel coordinates stay unchanged.
void TextLayout::AppendPlaced(const PixelRect& rect, TextAnchor anchor, std::vector<GlyphQuad>& out) const {
    for (size_t line = 0; line < lines_.size(); ++line) {
        const Offset offset = LineOffset(line, rect, anchor);
        const TextLine& info = lines_[line];
        for (uint32_t i = info.firstQuad; i < info.firstQuad + info.quadCount; ++i) {
            GlyphQuad quad = quads_[i];
            quad.x0 += offset.x;
            quad.x1 += offset.x;
            quad.y0 += offset.y;
            quad.y1 += offset.y;
            out.push_back(quad);
        }
    }
}

}  // namespace engine
