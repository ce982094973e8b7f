// Size of a laid-out text block.
#pragma once

namespace engine {

struct TextMetrics {
    float width = 0;       // widest line, pixels
    float height = 0;      // lineCount * lineHeight
    float ascent = 0;      // top of the block to the first baseline
    float lineHeight = 0;
    int lineCount = 0;
};

}  // namespace engine
