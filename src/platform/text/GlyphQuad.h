// One drawable glyph: a pixel rectangle and the atlas texels that fill it.
#pragma once
#include <cstdint>

#include "platform/text/FontFace.h"

namespace engine {

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y down
    // Texel rect in atlas page `page`. Texels, not 0..1: a page may grow after this quad was made,
    // so divide by the page's size when building vertices.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    uint16_t page = 0;
    FontFace face = FontFace::Latin;
    uint32_t glyphId = 0;
    uint32_t cluster = 0;  // index of the source code point in the whole string
};

}  // namespace engine
