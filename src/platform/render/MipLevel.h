// The next smaller mipmap level of straight RGBA8 pixels, each texel the average of the 2x2 it
// covers (an odd last row or column folds into its neighbour). Made on the CPU because the
// software rasteriser compiles a blit shader the first time it generates mipmaps itself, about
// a tenth of a second of the start.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
    int width = 1, height = 1;
    std::vector<uint8_t> pixels;  // width * height * 4, bottom row first

    static MipLevel HalfOf(const uint8_t* pixels, int width, int height);
};

}  // namespace engine
