// One visual line of a layout: its quads and its width, for aligning it inside a rectangle.
#pragma once
#include <cstdint>

namespace engine {

struct TextLine {
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    float width = 0;     // pen advance of the line, pixels
    float baseline = 0;  // from the top of the block, pixels
};

}  // namespace engine
