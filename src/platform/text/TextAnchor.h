// The nine places a text block can sit in its rectangle, numbered row by row as the UI data numbers them.
#pragma once
#include <cstdint>

namespace engine {

enum class TextAnchor : uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1: how much of the spare width goes to the left of a line.
constexpr float HorizontalShare(TextAnchor anchor) { return 0.5f * static_cast<float>(static_cast<int>(anchor) % 3); }
// 0, 0.5 or 1: how much of the spare height goes above the block.
constexpr float VerticalShare(TextAnchor anchor) { return 0.5f * static_cast<float>(static_cast<int>(anchor) / 3); }

}  // namespace engine
