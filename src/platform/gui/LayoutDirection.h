// Which way canvas layouts read. Right to left mirrors every element's anchors, pivot and
// offsets horizontally within its parent (so one screen description serves both directions),
// starts horizontal and radial fills from the other side, runs sliders from the right and
// flips direction-bearing icons; the glyphs of texts are never flipped.
#pragma once
#include <cstdint>

namespace engine {

enum class LayoutDirection : uint8_t { LeftToRight, RightToLeft };

}  // namespace engine
