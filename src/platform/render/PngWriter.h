// Writes RGBA8 pixels as a PNG file.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class PngWriter {
public:
    // rows: top row first, width * 4 bytes each. False when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const uint8_t* rgba);
};

}  // namespace engine
