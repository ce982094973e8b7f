// PNG output through stb_image_write (Debian's libstb-dev); the one place it is compiled.
#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // private to this file: no clash with another copy
#include <stb/stb_image_write.h>

namespace engine {

bool PngWriter::Write(const std::string& path, int width, int height, const uint8_t* rgba) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace engine
