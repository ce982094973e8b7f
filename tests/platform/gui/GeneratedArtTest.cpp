// Generated art: badge patterns by name and colour, panels with clear corners and a solid
// middle that slice at their corner radius, round portraits cut to their backdrop, and one
// painting per distinct request.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/gui/BadgePainter.h"
#include "platform/gui/PortraitPainter.h"
#include "platform/gui/SpriteCache.h"
#include "platform/gui/SpritePainter.h"

namespace engine::test {
namespace {

// Asks the painters for badges, panels and portraits and reads texels back to check their colours
// and outlines. Panels share one atlas texture, so their texels are found through the sprite's
// rectangle, while badges and portraits are read straight from their texture. Finished sprites are
// kept between calls, so equal pointers prove that a request was not painted twice. That store
// outlives a single test, which is why its size is compared before and after a call and not with a
// fixed number.
const Color Red = Color::red(), White = Color::white(), Blue = Color::blue();

// A texel of the sprite's own rectangle (from its bottom left), wherever it sits in its texture.
Color Texel(const Sprite& sprite, int x, int y) {
    // The rectangle's origin is added because an atlas sprite rarely starts at texel (0, 0).
    return sprite.texture()->GetPixel(int(sprite.rect().x) + x, int(sprite.rect().y) + y);
}

TEST(GeneratedArtTest, BadgePatternsPlaceTheirColours) {
    const std::array<Color, 3> colours{Red, White, Blue};
    struct Case {
        std::string_view pattern;
        float u, v;
        Color expected;
    };
    // Points are fractions of the badge from 0 to 1, chosen well away from the pattern's edges.
    // The unknown name is tried where "halves" and "quarters" both give White, so Red there shows
    // that it falls back to the plain first colour.
    const Case cases[] = {
        {"plain", 0.9f, 0.9f, Red},      {"halves", 0.2f, 0.5f, Red},     {"halves", 0.8f, 0.5f, White},
        {"stripes", 0.1f, 0.5f, Red},    {"stripes", 0.3f, 0.5f, White},  {"hoops", 0.5f, 0.3f, White},
        {"cross", 0.5f, 0.9f, White},    {"cross", 0.1f, 0.1f, Red},      {"sash", 0.5f, 0.5f, White},
        {"sash", 0.9f, 0.1f, Red},       {"quarters", 0.2f, 0.2f, Red},   {"quarters", 0.8f, 0.2f, White},
        {"border", 0.05f, 0.5f, White},  {"border", 0.5f, 0.5f, Red},     {"tricolour", 0.9f, 0.5f, Blue},
        {"chevron", 0.5f, 0.3f, White},  {"no such pattern", 0.8f, 0.2f, Red},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BadgePainter::PatternColor(c.pattern, colours, c.u, c.v), c.expected) << c.pattern << " at " << c.u << ", " << c.v;
    // A tricolour needs a third colour at u 0.9; with one given, that one is used again.
    const std::array<Color, 1> one{Red};
    EXPECT_EQ(BadgePainter::PatternColor("tricolour", one, 0.9f, 0.5f), Red) << "missing colours repeat the last";
}

TEST(GeneratedArtTest, PaintedBadgesAreCachedAndShapedByKind) {
    const std::array<Color, 2> colours{Red, White};
    const auto shield = BadgePainter::Badge("halves", colours, BadgeShape::Shield, 64);
    EXPECT_EQ(BadgePainter::Badge("halves", colours, BadgeShape::Shield, 64), shield) << "painted once";
    const auto flag = BadgePainter::Badge("halves", colours, BadgeShape::Flag, 64);
    // The shape is part of what identifies a request, so the same pattern and colours give another
    // sprite.
    EXPECT_NE(flag, shield);
    EXPECT_EQ(shield->texture()->height(), 64);
    // 64 * 2 / 3 is 42.67, and the fraction is dropped.
    EXPECT_EQ(flag->texture()->height(), 42) << "flags are 3:2";
    // Texture rows count from the bottom: the shield's point leaves the bottom corners clear.
    EXPECT_EQ(shield->texture()->GetPixel(2, 2).a, 0);
    // Columns 20 and 44 lie on either side of the middle at 32. Red and white both have full red,
    // so it is green that tells the halves apart.
    const Color left = shield->texture()->GetPixel(20, 40), right = shield->texture()->GetPixel(44, 40);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.4f);
    EXPECT_GT(right.g, 0.9f);
}

TEST(GeneratedArtTest, PanelsAreClearInTheCornersSolidInTheMiddleAndSliceAtTheirRadius) {
    const auto panel = SpritePainter::RoundedPanel(Color(0.1f, 0.2f, 0.3f, 0.8f), 12);
    const int w = int(panel->rect().width), h = int(panel->rect().height);
    EXPECT_EQ(Texel(*panel, 0, 0).a, 0);
    EXPECT_NEAR(Texel(*panel, w / 2, h / 2).a, 0.8f, 0.01f);
    EXPECT_NEAR(Texel(*panel, w / 2, h / 2).b, 0.3f, 0.01f);
    // One texel more than the radius of 12, so the whole curve stays in the corner piece, which
    // slicing does not stretch.
    EXPECT_EQ(panel->border().left, 13);
    EXPECT_EQ(panel->texture()->wrapMode, TextureWrapMode::Clamp);

    const auto gradient = SpritePainter::GradientPanel(White, Color::black(), 8);
    // With no top border the full height stretches as one piece, and the gradient runs through it
    // without a break.
    EXPECT_EQ(gradient->border().top, 0) << "a gradient panel slices only across";
    // Column 10 is past the corner radius of 8, so the sample is not cut off by the rounding.
    EXPECT_GT(Texel(*gradient, 10, int(gradient->rect().height) - 3).r, 0.8f) << "top row light";
    EXPECT_LT(Texel(*gradient, 10, 2).r, 0.2f) << "bottom row dark";
    EXPECT_EQ(gradient->texture(), panel->texture()) << "the interface's chrome shares one atlas page";
    // The margin around each sprite repeats its edge, so filtering never reaches a neighbour.
    const Rect r = gradient->rect();
    // One texel below the sprite's rectangle must equal its own lowest row.
    EXPECT_EQ(gradient->texture()->GetPixel(int(r.x) + 10, int(r.y) - 1), Texel(*gradient, 10, 0));
}

TEST(GeneratedArtTest, PortraitsWithABackdropAreRound) {
    PortraitLooks looks;
    looks.hairStyle = "afro";
    looks.backdrop = Color(0.8f, 0.8f, 0.9f, 1);
    const auto round = PortraitPainter::Portrait(looks, 64);
    // The top-left texel is about 44 texels from the centre, and a disc in a 64 texel square
    // reaches 32 at most.
    EXPECT_EQ(round->texture()->GetPixel(0, 63).a, 0) << "outside the disc";
    EXPECT_EQ(round->texture()->GetPixel(32, 32).a, 1) << "inside it";
    looks.backdrop = Color::clear();
    EXPECT_NE(PortraitPainter::Portrait(looks, 64), round);
    // Read after the clear-backed portrait was painted above, so asking for it again must leave
    // the count as it is.
    const size_t painted = SpriteCache::Size();
    PortraitPainter::Portrait(looks, 64);
    EXPECT_EQ(SpriteCache::Size(), painted);
}

}  // namespace
}  // namespace engine::test
