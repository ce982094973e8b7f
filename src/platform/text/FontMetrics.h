// Vertical metrics of a face at one pixel size.
#pragma once

namespace engine {

struct FontMetrics {
    float ascender = 0;   // baseline to the top of the line, pixels, positive
    float descender = 0;  // baseline to the bottom of the line, pixels, positive
    float lineGap = 0;    // extra space between lines, pixels
};

}  // namespace engine
