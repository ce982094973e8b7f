#include "platform/render/MipLevel.h"

#include <gtest/gtest.h>

#include <vector>

using engine::MipLevel;

namespace {
// One grey value per texel, as RGBA with the same value in every channel.
std::vector<uint8_t> Grey(const std::vector<int>& values) {
    std::vector<uint8_t> out;
    for (int v : values) out.insert(out.end(), 4, uint8_t(v));
    return out;
}
}  // namespace

TEST(MipLevelTest, EachTexelAveragesWhatItCoversOddEdgesIncluded) {
    struct Case {
        int width, height;
        std::vector<int> texels;  // bottom row first
        int halfWidth, halfHeight;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {2, 2, {0, 255, 255, 255}, 1, 1, {191}},  // rounded to nearest
        {4, 2, {10, 20, 100, 200, 30, 40, 0, 0}, 2, 1, {25, 75}},
        {3, 1, {0, 90, 30}, 1, 1, {40}},  // the odd column folds into the last texel
        {1, 4, {0, 10, 100, 200}, 1, 2, {5, 150}},
        {1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels = Grey(c.texels);
        const MipLevel half = MipLevel::HalfOf(pixels.data(), c.width, c.height);
        EXPECT_EQ(half.width, c.halfWidth) << c.width << "x" << c.height;
        EXPECT_EQ(half.height, c.halfHeight) << c.width << "x" << c.height;
        EXPECT_EQ(half.pixels, Grey(c.expected)) << c.width << "x" << c.height;
    }
}
