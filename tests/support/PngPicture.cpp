// PNG decoding through stb_image (Debian's libstb-dev), compiled once for the tests here.
#include "support/PngPicture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC  // private to this file: other tests may carry their own copy
#include <stb/stb_image.h>

bool PngPicture::Load(const std::string& path) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
    if (!data) return false;
    pixels_.assign(data, data + size_t(width_) * size_t(height_) * 3);
    stbi_image_free(data);
    return true;
}

Rgb PngPicture::At(int x, int y) const {
    const unsigned char* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 3];
    return {p[0], p[1], p[2]};
}
