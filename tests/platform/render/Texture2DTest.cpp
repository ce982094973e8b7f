#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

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

// A use that comes while the worker is still painting waits for the whole picture.
TEST(Texture2DTest, AUseDuringBackgroundPaintingSeesTheFinishedPicture) {
    std::promise<void> started, release;
    std::shared_future<void> gate = release.get_future().share();
    const auto texture = Texture2D::PaintedInBackground(4, 4, [&started, gate](Texture2D& t) {
        t.SetPixel(0, 0, Color(0, 1, 0, 1));
        started.set_value();
        gate.wait();
        t.Fill(Color(1, 0, 0, 1));
    });
    started.get_future().wait();
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);  // not the half-way green, not blank
    EXPECT_EQ(texture->GetPixel(3, 3).r, 1.0f);
    releaser.join();
}
