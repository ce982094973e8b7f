// Batching and texture orientation of the 2D geometry list.
#include <gtest/gtest.h>

#include "platform/gui/DrawList.h"
#include "platform/render/Texture2D.h"

namespace engine::test {
namespace {

// Records shapes into a DrawList and reads back its batches and vertices; nothing is drawn. Each
// test fills a fresh list, so the order of its add and clip calls is the whole input. A batch is a
// run of consecutive shapes that can share one texture or glyph page and one clip, and each vertex
// carries its own mode so that plain shapes can ride along. Every rectangle or glyph quad counts
// as six vertices, which is how the tests find a given shape by index.
TEST(DrawListTest, SolidShapesJoinTheirNeighboursBatchAndTexturesOrClipsStartNewOnes) {
    Texture2D a(4, 4), b(4, 4);
    DrawList list;
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), nullptr);  // solid first
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), &a);      // takes the batch over
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::red(), nullptr);    // joins a
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), &b);
    list.PushClip(Rect(0, 0, 5, 5));
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), &b);
    list.PopClip();
    // The batches are a, b, and b again: the texture is unchanged in the last one, but the clip
    // forces a split.
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].texture, &a);
    // Solid, textured and red rectangles make 3 * 6 = 18 vertices under texture a.
    EXPECT_EQ(list.batches()[0].vertexCount, 18u);
    EXPECT_EQ(list.batches()[1].texture, &b);
    EXPECT_FALSE(list.batches()[1].clipped);
    EXPECT_TRUE(list.batches()[2].clipped);
    EXPECT_EQ(list.batches()[2].clip, Rect(0, 0, 5, 5));
    // The solid rectangle keeps drawing as a plain colour inside the textured batch.
    EXPECT_EQ(list.vertices()[12].mode, uint8_t(DrawMode::Solid));
    // Vertices 6 to 11 belong to the second rectangle, the one drawn with a.
    EXPECT_EQ(list.vertices()[6].mode, uint8_t(DrawMode::Texture));
}

TEST(DrawListTest, TextAndPicturesTakeBatchesOfTheirOwnAndSolidShapesJoinEither) {
    Texture2D sprites(8, 8);
    DrawList list;
    const auto glyph = [](uint16_t page) {
        GlyphQuad q;
        q.x1 = q.y1 = 4;
        q.page = page;
        return std::vector<GlyphQuad>{q};
    };
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), &sprites);
    list.AddGlyphs(glyph(0), Color::white());
    list.AddGlyphs(glyph(0), Color::white());
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), nullptr);  // joins the glyphs
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), &sprites);
    list.AddGlyphs(glyph(1), Color::white());
    // The order is sprites, page 0, sprites, page 1. Going back to sprites opens a new batch,
    // because joining the first would draw that rectangle under the glyphs.
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].texture, &sprites);
    EXPECT_EQ(list.batches()[0].glyphPage, -1);
    EXPECT_EQ(list.batches()[1].texture, nullptr);
    EXPECT_EQ(list.batches()[1].glyphPage, 0);
    // Two glyph quads and the solid rectangle: 3 * 6 vertices.
    EXPECT_EQ(list.batches()[1].vertexCount, 18u);
    EXPECT_TRUE(list.batches()[1].Uses(DrawMode::Solid));
    EXPECT_EQ(list.batches()[2].texture, &sprites);
    EXPECT_EQ(list.batches()[3].glyphPage, 1);
    EXPECT_EQ(list.vertices()[6].mode, uint8_t(DrawMode::Glyph));
}

TEST(DrawListTest, TheRectanglesTopShowsTheTopOfTheTextureRegion) {
    Texture2D t(4, 4);
    DrawList list;
    // The rectangle spans y 20 to 60 and the region spans v 0 to 0.25. Texture v grows upward, so
    // y 20 must get 0.25 and y 60 must get 0.
    list.AddRect(Rect(10, 20, 30, 40), Rect(0, 0, 0.5f, 0.25f), Color::white(), &t);
    ASSERT_EQ(list.vertices().size(), 6u);
    for (const DrawVertex& v : list.vertices()) {
        const bool top = v.y == 20;  // screen y grows downward
        EXPECT_FLOAT_EQ(v.v, top ? 0.25f : 0.0f) << "at y " << v.y;
        EXPECT_FLOAT_EQ(v.u, v.x == 10 ? 0.0f : 0.5f);
    }
}

TEST(DrawListTest, InvisibleShapesAddNothingAndNestedClipsIntersect) {
    DrawList list;
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color(1, 1, 1, 0), nullptr);
    EXPECT_TRUE(list.empty());
    list.PushClip(Rect(0, 0, 100, 100));
    list.PushClip(Rect(50, 60, 100, 100));
    list.AddRect(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white(), nullptr);
    // The rectangle lies wholly outside the clip and still gets a batch: clips are recorded, not
    // used to drop shapes.
    ASSERT_EQ(list.batches().size(), 1u);
    // The second clip spans x 50 to 150 and y 60 to 160. Cut to the outer 0 to 100, that leaves 50
    // by 40.
    EXPECT_EQ(list.batches()[0].clip, Rect(50, 60, 50, 40));
}

}  // namespace
}  // namespace engine::test
