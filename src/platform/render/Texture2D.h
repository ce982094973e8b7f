// An RGBA8 image made by code. Pixels live on the CPU; the renderer uploads them on first use
// and again after Apply().
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/GpuHandle.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::white());
    // Pixels made by `paint` the first time anything reads or writes them, so that art nobody
    // is shown costs nothing at the start.
    using Painter = std::function<void(Texture2D&)>;
    static std::shared_ptr<Texture2D> Deferred(int width, int height, Painter paint);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool mipmaps = true;  // used by Trilinear

    int width() const { return width_; }
    int height() const { return height_; }

    // Row 0 is the bottom row, as texture coordinates count from the bottom.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Straight RGBA bytes, width * height * 4, bottom row first.
    const std::vector<uint8_t>& pixels() const {
        if (paint_) Paint();
        return pixels_;
    }
    // Marks the pixels (or filter and wrap) changed: the next frame uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    GpuHandle& gpu() const { return gpu_; }

private:
    void Paint() const;

    int width_, height_;
    mutable std::vector<uint8_t> pixels_;
    mutable Painter paint_;
    uint64_t version_ = 1;
    mutable GpuHandle gpu_{GpuHandle::Kind::Texture};
};

}  // namespace engine
