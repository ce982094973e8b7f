// Box filter with rounding to nearest.
#include "platform/render/MipLevel.h"

#include <algorithm>

namespace engine {

// Halves an RGBA8 image by averaging, per channel, the source block under each new texel. Even
// sizes take a short path for 2x2 blocks; odd or one-texel sizes use general loops. Both source
// dimensions must be at least 1. A 1x1 image yields 1x1 again, so a caller building a chain must
// stop there itself.
MipLevel MipLevel::HalfOf(const uint8_t* pixels, int width, int height) {
    MipLevel half;
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.pixels.resize(size_t(half.width) * size_t(half.height) * 4);
    // Texel (x, y) of the half covers source columns x0..x1 and rows y0..y1.
    const auto span = [](int i, int halfSize, int size, int& from, int& to) {
        from = std::min(2 * i, size - 1);
        // The last texel reaches to the edge: size 5 halves to 2, covering 0..1 and 2..4.
        to = i == halfSize - 1 ? size - 1 : std::min(2 * i + 1, size - 1);
    };
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < half.height; ++y) {
        int y0, y1;
        span(y, half.height, height, y0, y1);
        uint8_t* out = &half.pixels[size_t(y) * size_t(half.width) * 4];
        for (int x = 0; x < half.width; ++x) {
            int x0, x1;
            span(x, half.width, width, x0, x1);
            if (x1 == x0 + 1 && y1 == y0 + 1) {  // the usual 2x2, without the general loops
                const uint8_t* a = pixels + size_t(y0) * stride + size_t(x0) * 4;
                const uint8_t* b = a + stride;
                // Adding 2 before dividing rounds to nearest: a sum of 10 gives 3.
                for (int c = 0; c < 4; ++c) out[4 * x + c] = uint8_t((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) / 4);
                continue;
            }
            const int count = (x1 - x0 + 1) * (y1 - y0 + 1);
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int sy = y0; sy <= y1; ++sy)
                    for (int sx = x0; sx <= x1; ++sx) sum += pixels[(size_t(sy) * size_t(width) + size_t(sx)) * 4 + size_t(c)];
                // Half the count does the same for other block sizes, such as 9 texels at an odd
                // corner.
                half.pixels[(size_t(y) * size_t(half.width) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + count / 2) / count);
            }
        }
    }
    return half;
}

}  // namespace engine
