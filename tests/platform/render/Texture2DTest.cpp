#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Texture2D;

// A deferred texture knows its size at once and is painted exactly once, by whichever use
// comes first: an upload, a read or a write.
TEST(Texture2DTest, ADeferredTextureIsPaintedOnceByItsFirstUse) {
    int painted = 0;
    const auto make = [&painted] {
        return Texture2D::Deferred(3, 2, [&painted](Texture2D& t) {
            ++painted;
            t.Fill(Color(1, 0, 0, 1));
            t.SetPixel(2, 1, Color(0, 0, 1, 1));
        });
    };
    const auto read = make();
    EXPECT_EQ(read->width(), 3);
    EXPECT_EQ(read->height(), 2);
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(read->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(read->GetPixel(2, 1).b, 1.0f);
    EXPECT_EQ(read->pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(painted, 1);

    const auto written = make();  // a write lands on top of the painting, not under it
    written->SetPixel(0, 0, Color(0, 1, 0, 1));
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(written->GetPixel(0, 0).g, 1.0f);
    EXPECT_EQ(written->GetPixel(1, 0).r, 1.0f);
}
