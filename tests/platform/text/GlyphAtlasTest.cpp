// Atlas packing, growth, paging and the re-upload signals, with synthetic bitmaps (no fonts needed).
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/text/GlyphAtlas.h"

namespace engine::test {
namespace {

// Feeds flat synthetic bitmaps into a GlyphAtlas and reads its pages back to see where each glyph
// landed and whether its texels survived. A Bitmap owns the pixels its view points at, so it has
// to stay alive through the Insert call that reads them. Each test builds its own atlas from a
// starting and a largest page size, inserts under numeric keys, then checks the returned
// AtlasGlyph against the page's size, version and dirty rectangle.
struct Bitmap {
    std::vector<uint8_t> pixels;
    GlyphBitmap view;
};

// A width x height bitmap whose every texel holds `value`, so overlaps and lost texels show.
Bitmap Filled(int width, int height, uint8_t value) {
    Bitmap bitmap;
    bitmap.pixels.assign(static_cast<size_t>(width) * height, value);
    // The view borrows the vector's buffer. Moving the Bitmap keeps that pointer valid, but a copy
    // would get its own pixels while its view still pointed at the source's.
    bitmap.view = GlyphBitmap{bitmap.pixels.data(), width, height, width, 1, height};
    return bitmap;
}

bool HoldsValue(const GlyphAtlas& atlas, const AtlasGlyph& glyph, uint8_t value) {
    const GlyphAtlas::Page& page = atlas.GetPage(glyph.page);
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            // Rows are page.width texels apart, so the index follows the page's present width and
            // stays right after the page has grown.
            if (page.pixels[static_cast<size_t>(y) * page.width + x] != value) return false;
        }
    }
    return true;
}

// A gap on one axis is enough. The comparison is strict: with a at x 0 and 5 wide, b at x 5
// touches it and fails, while b at x 6 leaves column 5 free and passes.
bool Apart(const AtlasGlyph& a, const AtlasGlyph& b) {
    // At least one texel of gap, so filtering never samples a neighbour.
    return a.page != b.page || a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y ||
           b.y + b.height < a.y;
}

TEST(GlyphAtlasTest, PacksWithoutOverlapGrowsThenOpensPages) {
    GlyphAtlas atlas(32, 64);
    std::vector<AtlasGlyph> placed;
    std::vector<uint8_t> values;
    uint64_t lastVersion = atlas.GetPage(0).version;
    for (uint32_t i = 0; i < 60; ++i) {
        // Values run from 1 to 60, so no two glyphs share one, and none is zero.
        const auto value = static_cast<uint8_t>(1 + i);
        // Widths cycle through 5 to 17 and heights through 6 to 18. The first 35 glyphs use each
        // pairing once and cover 4620 texels, more than the 4096 of a 64 x 64 page, so a second
        // page is unavoidable.
        const Bitmap bitmap = Filled(5 + static_cast<int>(i % 7) * 2, 6 + static_cast<int>(i % 5) * 3, value);
        const AtlasGlyph* glyph = atlas.Insert(i, bitmap.view);
        ASSERT_NE(glyph, nullptr);
        // Stored by value, which also records the position at insertion; the checks after the loop
        // then show that growth did not move the glyph.
        placed.push_back(*glyph);
        values.push_back(value);
        const GlyphAtlas::Page& page = atlas.GetPage(glyph->page);
        // Page 0 must rise above the version last seen for it; on a later page a version above
        // zero is enough.
        EXPECT_GT(page.version, glyph->page == 0 ? lastVersion : 0u);
        if (glyph->page == 0) lastVersion = page.version;
        EXPECT_FALSE(page.dirty.Empty());
        EXPECT_LE(page.dirty.x0, glyph->x);
        EXPECT_GE(page.dirty.x1, glyph->x + glyph->width);
    }
    EXPECT_EQ(atlas.GetPage(0).width, 64);
    EXPECT_GT(atlas.PageCount(), 1u);
    // Checked only after the last insert, so damage done by a later glyph or by growing the page
    // shows up too.
    for (size_t i = 0; i < placed.size(); ++i) {
        const GlyphAtlas::Page& page = atlas.GetPage(placed[i].page);
        EXPECT_LE(placed[i].x + placed[i].width, page.width);
        EXPECT_LE(placed[i].y + placed[i].height, page.height);
        EXPECT_TRUE(HoldsValue(atlas, placed[i], values[i])) << "glyph " << i << " lost its texels";
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(Apart(placed[i], placed[j])) << i << " touches " << j;
    }
}

TEST(GlyphAtlasTest, UploadClearsDirtyAndKnownGlyphsChangeNothing) {
    GlyphAtlas atlas(64, 64);
    const Bitmap bitmap = Filled(8, 8, 200);
    const AtlasGlyph* first = atlas.Insert(7, bitmap.view);
    atlas.MarkUploaded(0);
    const uint64_t version = atlas.GetPage(0).version;
    EXPECT_TRUE(atlas.GetPage(0).dirty.Empty());
    // The key alone decides: the different texels offered under key 7 are ignored and the existing
    // entry comes back.
    EXPECT_EQ(atlas.Insert(7, Filled(8, 8, 9).view), first);
    EXPECT_EQ(atlas.Find(7), first);
    EXPECT_EQ(atlas.GetPage(0).version, version);
    EXPECT_TRUE(atlas.GetPage(0).dirty.Empty());
    EXPECT_TRUE(HoldsValue(atlas, *first, 200));
}

TEST(GlyphAtlasTest, BlankAndOversizedGlyphs) {
    GlyphAtlas atlas(32, 64);
    // An empty bitmap still gets an entry, so a caller can tell a space from a failed insert,
    // which returns null.
    const AtlasGlyph* space = atlas.Insert(1, GlyphBitmap{});
    ASSERT_NE(space, nullptr);
    EXPECT_TRUE(space->Blank());
    Debug::Capture capture;
    // 70 texels is wider than the largest page of 64, so growing could not help.
    EXPECT_EQ(atlas.Insert(2, Filled(70, 10, 1).view), nullptr);
    EXPECT_TRUE(capture.Contains("does not fit an atlas page"));
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.GetPage(0).width, 32) << "a glyph that can never fit must not grow the page";
}

TEST(GlyphAtlasTest, KeysSeparateFaceSizeAndGlyph) {
    const uint64_t key = GlyphAtlas::Key(FontFace::Latin, 20, 36);
    EXPECT_NE(key, GlyphAtlas::Key(FontFace::LatinBold, 20, 36));
    EXPECT_NE(key, GlyphAtlas::Key(FontFace::Latin, 21, 36));
    EXPECT_NE(key, GlyphAtlas::Key(FontFace::Latin, 20, 37));
    // The last argument has all 32 bits set here and must not spill into the bits that tell size
    // and face apart.
    EXPECT_NE(GlyphAtlas::Key(FontFace::Arabic, 1, 0), GlyphAtlas::Key(FontFace::Latin, 0, 0xFFFFFFFFu));
}

}  // namespace
}  // namespace engine::test
