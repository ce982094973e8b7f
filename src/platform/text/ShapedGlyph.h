// One glyph out of HarfBuzz: which glyph, which input code point it came from, and how far it moves the pen.
#pragma once
#include <cstdint>

#include "platform/text/FontFace.h"

namespace engine {

struct ShapedGlyph {
    uint32_t glyphId = 0;
    uint32_t cluster = 0;  // index of the first code point of the glyph's cluster in the paragraph
    float xAdvance = 0;    // pixels
    float xOffset = 0;     // pixels, right is positive
    float yOffset = 0;     // pixels, up is positive
    FontFace face = FontFace::Latin;
};

}  // namespace engine
