// Where a rasterised glyph lives in the atlas, in texels, and how it sits on the pen position.
#pragma once
#include <cstdint>

namespace engine {

struct AtlasGlyph {
    uint16_t page = 0;
    uint16_t x = 0;       // texel rect inside the page; width or height 0 for blank glyphs (space)
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t left = 0;     // pen to the bitmap's left edge, pixels
    int16_t top = 0;      // baseline to the bitmap's top edge, pixels, up is positive

    bool Blank() const { return width == 0 || height == 0; }
};

}  // namespace engine
