// The text engine behind every label of the 2D layer: created on first use from the system
// fonts (DejaVu Sans for Latin, Noto Sans Arabic for Farsi). Without the fonts the game runs
// with one clear log line and draws no text.
#pragma once
#include <string_view>
#include <vector>

#include "platform/text/PixelRect.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextEngine.h"

namespace engine {

class GuiText {
public:
    // Null when the fonts cannot be opened (said once in the log).
    static TextEngine* Engine();

    // Appends the glyphs of `text` placed in `rect` (pixels) as `anchor` says.
    static void Place(std::string_view text, const TextStyle& style, const PixelRect& rect, TextAnchor anchor,
                      std::vector<GlyphQuad>& out);
    // Width and height of the laid-out text; zero without fonts.
    static TextMetrics Measure(std::string_view text, const TextStyle& style);
};

}  // namespace engine
