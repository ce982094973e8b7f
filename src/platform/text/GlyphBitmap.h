// An 8-bit coverage bitmap of one rasterised glyph, borrowed from the rasteriser until its next call.
#pragma once
#include <cstdint>

namespace engine {

struct GlyphBitmap {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;    // bytes from one row to the next
    int left = 0;     // pen to the bitmap's left edge, pixels
    int top = 0;      // baseline to the bitmap's top edge, pixels, up is positive
};

}  // namespace engine
