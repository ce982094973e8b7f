// The engine's reuse: glyphs rasterised once, layouts shaped once, an evicted layout rebuilt correctly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/text/TextEngineFixture.h"
#include "platform/text/TextLayoutCache.h"

namespace engine::test {
namespace {

using TextEngineCacheTest = TextEngineFixture;

// Watches the engine's counters and the addresses of returned layouts to tell reused work from
// repeated work. A Layout call goes first to the layout cache, keyed by text and style; on a miss
// the text is shaped, and glyphs the atlas lacks are rasterised into it. The two levels are
// separate, so a new layout can cost no rasterising at all. One test drives TextLayoutCache alone
// against a simple model, without an engine or fonts.
TEST_F(TextEngineCacheTest, AtlasRasterisesEachGlyphOncePerFaceAndSize) {
    text->Layout("abc", Style(20));
    EXPECT_EQ(text->RasterCount(), 3u);
    const uint64_t version = text->Atlas().GetPage(0).version;
    // Both texts are new to the layout cache, yet they use the same three glyphs at the same size,
    // so neither the raster count nor the page version may move.
    text->Layout("cab", Style(20));
    text->Layout("bca", Style(20, TextDirection::RightToLeft));
    EXPECT_EQ(text->RasterCount(), 3u) << "a glyph the atlas holds was rasterised again";
    EXPECT_EQ(text->Atlas().GetPage(0).version, version);
    // Another pixel size needs its own three glyphs, and the bold face below three more: 3, then
    // 6, then 9.
    text->Layout("abc", Style(21));
    EXPECT_EQ(text->RasterCount(), 6u);
    text->Layout("abc", Style(20, TextDirection::Auto, true));
    EXPECT_EQ(text->RasterCount(), 9u);
    EXPECT_EQ(text->Atlas().GlyphCount(), 9u);
}

TEST_F(TextEngineCacheTest, SecondLayoutOfALabelHitsTheCache) {
    const std::string label = "Premier League 2024";
    const TextLayout* first = &text->Layout(label, Style(24));
    const size_t raster = text->RasterCount();
    const std::vector<GlyphQuad> quads = first->Quads();
    // Read after the first call, so that call's own miss is already included and a hit must leave
    // the number unchanged.
    const uint64_t misses = text->Cache().Misses();

    const std::string sameTextElsewhere = label;  // equal text, different buffer
    const TextLayout* second = &text->Layout(sameTextElsewhere, Style(24));
    // The same address means the stored layout itself was returned, not an equal one built again.
    EXPECT_EQ(second, first);
    EXPECT_EQ(text->Cache().Misses(), misses);
    EXPECT_EQ(text->Cache().Hits(), 1u);
    EXPECT_EQ(text->RasterCount(), raster);
    EXPECT_EQ(second->Quads().size(), quads.size());

    // Every part of the style is part of the key.
    TextStyle wrapped = Style(24);
    wrapped.wrapWidth = 100;
    for (const TextStyle& other : {Style(25), Style(24, TextDirection::RightToLeft),
                                   Style(24, TextDirection::Auto, true), wrapped}) {
        EXPECT_NE(&text->Layout(label, other), first);
    }
    // Each of the four differing styles must miss exactly once: size, direction, bold and wrap
    // width.
    EXPECT_EQ(text->Cache().Misses(), misses + 4);
}

TEST_F(TextEngineCacheTest, EvictedLayoutIsRebuiltTheSame) {
    TextEngine::Options options;
    // With room for two layouts, the order from newest to oldest can be followed by hand through
    // the calls below.
    options.cacheCapacity = 2;
    CreateEngine(options);
    // The quads are copied because this layout is evicted later in the test.
    const std::vector<GlyphQuad> original = text->Layout("Friendly", Style(20)).Quads();
    text->Layout("Daily Match", Style(20));
    text->Layout("Friendly", Style(20));   // now the newest: "Daily Match" is the one to go
    // Before this call the cache holds Friendly, then Daily Match. Coins pushes out Daily Match
    // and leaves Coins, then Friendly.
    text->Layout("Coins", Style(20));
    EXPECT_EQ(text->Cache().Size(), 2u);
    const uint64_t misses = text->Cache().Misses();
    text->Layout("Friendly", Style(20));
    EXPECT_EQ(text->Cache().Misses(), misses) << "the recently used entry was evicted";
    // This miss evicts Coins, since the lookup above made Friendly newer.
    text->Layout("Daily Match", Style(20));
    EXPECT_EQ(text->Cache().Misses(), misses + 1);

    const std::vector<GlyphQuad> rebuilt = text->Layout("Coins", Style(20)).Quads();  // evicted and reshaped
    // Rebuilding Coins evicted Friendly, so this is a fresh layout and not the one first stored.
    const std::vector<GlyphQuad> again = text->Layout("Friendly", Style(20)).Quads();
    ASSERT_EQ(again.size(), original.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].glyphId, original[i].glyphId);
        EXPECT_EQ(again[i].x0, original[i].x0);
        // Evicting a layout leaves its glyphs in the atlas, so the rebuilt quads must point at the
        // same texels.
        EXPECT_EQ(again[i].u0, original[i].u0);
    }
    EXPECT_EQ(rebuilt.size(), 5u);
}

// Many keys through a small cache, against a plain list kept in recency order: every hit, miss
// and eviction must agree, however the keys' index runs overlap and are shifted back.
TEST(TextLayoutCache, FindsWhatAPlainRecencyListHolds) {
    // The keys below have 23 texts and 2 sizes, 46 in all, so a cache of 8 evicts often but still
    // gets hits.
    constexpr size_t kCapacity = 8;
    TextLayoutCache cache(kCapacity);
    struct Key {
        std::string text;
        int size;
        bool operator==(const Key&) const = default;
    };
    std::list<Key> model;  // newest first
    // A fixed seed makes each run repeat the same steps, so a reported step number can be
    // reproduced.
    uint32_t seed = 7;
    for (int step = 0; step < 4000; ++step) {
        seed = seed * 1664525u + 1013904223u;
        // Higher bits are used because the low bits of such a generator repeat after short cycles.
        // The first step turns seed 7 into 1025555898, which gives "label 6" at size 14.
        const Key key{"label " + std::to_string((seed >> 8) % 23), 14 + int((seed >> 20) % 2)};
        TextStyle style;
        style.pixelSize = key.size;
        const auto inModel = std::find(model.begin(), model.end(), key);
        // On a hit nothing is inserted, so Find itself has to make the entry the newest, as the
        // model does with erase and push_front.
        const bool hit = cache.Find(key.text, style) != nullptr;
        ASSERT_EQ(hit, inModel != model.end()) << "step " << step << ", " << key.text << " at " << key.size;
        if (hit) {
            model.erase(inModel);
        } else {
            cache.Insert(key.text, style);
            // Only a miss on a full model drops the oldest key; on a hit the erase has already
            // made room.
            if (model.size() == kCapacity) model.pop_back();
        }
        model.push_front(key);
        ASSERT_EQ(cache.Size(), model.size());
    }
}

TEST_F(TextEngineCacheTest, QuadsKeepPointingAtTheirGlyphsWhenThePageGrows) {
    TextEngine::Options options;
    options.initialAtlasPage = 64;
    options.maxAtlasPage = 128;
    CreateEngine(options);
    const TextLayout& first = text->Layout("Goal", Style(28));
    // Copied before the big layout, so the same old coordinates can be read again once the page
    // has grown.
    const std::vector<GlyphQuad> before = first.Quads();
    std::vector<std::vector<uint8_t>> texels;
    auto copyTexels = [&](const GlyphQuad& q) {
        const GlyphAtlas::Page& page = text->Atlas().GetPage(q.page);
        std::vector<uint8_t> out;
        // The u and v values are used directly as texel positions, with the end excluded.
        // Positions relative to the page size would shift when the page grows.
        for (int y = static_cast<int>(q.v0); y < static_cast<int>(q.v1); ++y) {
            for (int x = static_cast<int>(q.u0); x < static_cast<int>(q.u1); ++x) {
                out.push_back(page.pixels[static_cast<size_t>(y) * page.width + x]);
            }
        }
        return out;
    };
    for (const GlyphQuad& q : before) texels.push_back(copyTexels(q));
    text->Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", Style(28));
    EXPECT_GT(text->Atlas().PageCount(), 1u) << "the small pages should have grown and overflowed";
    EXPECT_EQ(text->Atlas().GetPage(0).width, 128);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(copyTexels(before[i]), texels[i]) << "glyph " << i << " moved";
    }
}

}  // namespace
}  // namespace engine::test
