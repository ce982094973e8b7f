// An RGBA8 image made by code. Pixels live on the CPU; the renderer uploads them on first use
// and again after Apply().
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MadeOnce.h"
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
    // Painted at once on the painting worker while the caller goes on; the first use waits for
    // it if it is not done. `paint` may touch nothing but the texture it is given.
    static std::shared_ptr<Texture2D> PaintedInBackground(int width, int height, Painter paint);
    // Runs `paint` on these pixels just before anything next reads or writes them (main thread
    // only): art placed in a shared page now is copied in when the page is first used.
    void PaintLater(Painter paint);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool mipmaps = true;  // used by Trilinear

    int width() const { return width_; }
    int height() const { return height_; }

    // Row 0 is the bottom row, as texture coordinates count from the bottom. Inline: painters
    // call these for every pixel they make.
    void SetPixel(int x, int y, Color c) {
        if (unpainted()) Paint();
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_.made()[(size_t(y) * size_t(width_) + size_t(x)) * 4];
        p[0] = Color::ToByte(c.r);
        p[1] = Color::ToByte(c.g);
        p[2] = Color::ToByte(c.b);
        p[3] = Color::ToByte(c.a);
    }
    Color GetPixel(int x, int y) const {
        if (unpainted()) Paint();
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        const uint8_t* p = &pixels_.made()[(size_t(y) * size_t(width_) + size_t(x)) * 4];
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
    void Fill(Color c);
    // Replaces every pixel: straight RGBA bytes, width * height * 4, bottom row first.
    void SetPixels(const std::vector<uint8_t>& rgba);
    // Straight RGBA bytes, width * height * 4, bottom row first.
    const std::vector<uint8_t>& pixels() const {
        if (unpainted()) Paint();
        return pixels_.made();
    }
    // Marks the pixels (or filter and wrap) changed: the next frame uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    GpuHandle& gpu() const { return gpu_; }

private:
    Texture2D(int width, int height, Painter paint);  // deferred

    // True while a deferred painting or a later one is still to be run on these pixels; once
    // false, the pixels are made and may be touched directly.
    bool unpainted() const { return unpainted_.load(std::memory_order_acquire); }
    void Paint() const;

    int width_, height_;
    MadeOnce<std::vector<uint8_t>> pixels_;
    mutable std::vector<Painter> later_;
    mutable std::atomic<bool> unpainted_{false};
    uint64_t version_ = 1;
    mutable GpuHandle gpu_{GpuHandle::Kind::Texture};
};

}  // namespace engine
