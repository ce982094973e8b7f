// Placing laid-out lines in pixel rectangles at the nine anchors.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/text/TextEngineFixture.h"

namespace engine::test {
namespace {

// Lays out a line, places it in a rectangle at an anchor and compares the bounds of the drawn
// quads with that rectangle. Ink starts inside out, so the first quad sets all four sides. Bounds
// are judged with tolerances because a glyph's ink rarely fills its line box, while the offsets
// from LineOffset are checked more tightly.
struct Ink {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

// With no quads the result stays inside out, left at 1e9 and right at -1e9, so it must not be read
// as a real box.
Ink InkOf(const std::vector<GlyphQuad>& quads) {
    Ink ink;
    for (const GlyphQuad& q : quads) {
        ink.left = std::min(ink.left, q.x0);
        ink.top = std::min(ink.top, q.y0);
        ink.right = std::max(ink.right, q.x1);
        ink.bottom = std::max(ink.bottom, q.y1);
    }
    return ink;
}

using TextPlacementTest = TextEngineFixture;

TEST_F(TextPlacementTest, NineAnchorsPlaceALineInItsRect) {
    const PixelRect rect{100, 50, 300, 120};
    const TextStyle style = Style(24);
    const TextLayout& layout = text->Layout("Orvanta", style);
    const float lineHeight = layout.Metrics().lineHeight;
    for (int a = 0; a < 9; ++a) {
        // Anchors count row by row, so a % 3 is the column and a / 3 the row: 5 is column 2 and
        // row 1, at the right in the middle.
        const auto anchor = static_cast<TextAnchor>(a);
        // AppendPlaced adds to the vector, so each anchor needs an empty one for the count of 7 to
        // hold.
        std::vector<GlyphQuad> placed;
        layout.AppendPlaced(rect, anchor, placed);
        ASSERT_EQ(placed.size(), 7u);
        const Ink ink = InkOf(placed);
        SCOPED_TRACE("anchor " + std::to_string(a));
        EXPECT_GE(ink.left, rect.left);
        EXPECT_LE(ink.right, rect.left + rect.width);
        EXPECT_GE(ink.top, rect.top);
        EXPECT_LE(ink.bottom, rect.top + rect.height);
        switch (a % 3) {
            // The few pixels allow for the blank margin between a glyph's ink and its advance.
            case 0: EXPECT_NEAR(ink.left, rect.left, 3); break;
            case 1: EXPECT_NEAR(0.5f * (ink.left + ink.right), rect.left + rect.width / 2, 2); break;
            case 2: EXPECT_NEAR(ink.right, rect.left + rect.width, 3); break;
        }
        switch (a / 3) {
            // Capitals start some way below the top of the line box, so only half a line height is
            // demanded.
            case 0: EXPECT_LT(ink.top - rect.top, lineHeight / 2); break;
            case 1: EXPECT_NEAR(0.5f * (ink.top + ink.bottom), rect.top + rect.height / 2, lineHeight / 4); break;
            case 2: EXPECT_LT(rect.top + rect.height - ink.bottom, lineHeight / 2); break;
        }
        for (const GlyphQuad& q : placed) {
            // The cast drops any fraction, so the two sides are equal only for whole numbers.
            EXPECT_EQ(q.x0, static_cast<float>(static_cast<int>(q.x0))) << "not on a whole pixel";
            EXPECT_EQ(q.y0, static_cast<float>(static_cast<int>(q.y0))) << "not on a whole pixel";
        }
    }
}

TEST_F(TextPlacementTest, EachWrappedLineIsAlignedOnItsOwn) {
    TextStyle style = Style(20);
    style.wrapWidth = 200;
    const TextLayout& layout = text->Layout("Premier League Table and the long second line here", style);
    ASSERT_GE(layout.Lines().size(), 2u);
    const PixelRect rect{0, 0, 200, 200};
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        const float width = layout.Lines()[line].width;
        // Each line uses its own width: one 150 wide would move by 50 at the right and by 25 in
        // the centre. Half a pixel is left for rounding to whole pixels.
        EXPECT_NEAR(layout.LineOffset(line, rect, TextAnchor::LowerRight).x, 200 - width, 0.5f);
        EXPECT_NEAR(layout.LineOffset(line, rect, TextAnchor::LowerCenter).x, (200 - width) / 2, 0.5f);
        EXPECT_EQ(layout.LineOffset(line, rect, TextAnchor::LowerLeft).x, 0);
        // The vertical offset belongs to the whole block and is the same for each line, as it uses
        // the total height and not the line's.
        EXPECT_EQ(layout.LineOffset(line, rect, TextAnchor::LowerLeft).y, 200 - layout.Metrics().height);
    }
}

TEST_F(TextPlacementTest, TextWiderThanItsRectOverflowsEvenlyWhenCentred) {
    const TextLayout& layout = text->Layout("A rather long label", Style(30));
    const PixelRect narrow{50, 0, 20, 40};
    std::vector<GlyphQuad> placed;
    layout.AppendPlaced(narrow, TextAnchor::MiddleCenter, placed);
    const Ink ink = InkOf(placed);
    EXPECT_LT(ink.left, narrow.left);
    EXPECT_GT(ink.right, narrow.left + narrow.width);
    // The rectangle's centre is 50 + 10 = 60. The offset has to go negative here; clamping it at
    // zero would push the overflow to the right only.
    EXPECT_NEAR(0.5f * (ink.left + ink.right), narrow.left + narrow.width / 2, 2);
}

}  // namespace
}  // namespace engine::test
