// A 5x7 pixel font made in code: digits, Latin capitals (small letters draw as capitals) and a
// few signs, enough for shirt numbers and short labels in the world.
#pragma once

namespace engine {

class BlockFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;     // glyph plus one blank column
    static constexpr int kLineHeight = 8;  // glyph plus one blank row

    // Row 0 is the top row. Characters without a glyph are blank.
    static bool Pixel(char c, int column, int row);
};

}  // namespace engine
