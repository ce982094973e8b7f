// CPU pixels of a code-made texture.
#include "platform/render/Texture2D.h"

#include <algorithm>

namespace engine {

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(size_t(width_) * size_t(height_) * 4) {
    Fill(fill);
}

std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, Painter paint) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->pixels_.clear();
    texture->paint_ = std::move(paint);
    return texture;
}

void Texture2D::Paint() const {
    const Painter paint = std::move(paint_);
    paint_ = nullptr;
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    paint(const_cast<Texture2D&>(*this));  // only made through Deferred, never a const object
}

void Texture2D::Fill(Color c) {
    if (paint_) Paint();
    const uint8_t bytes[4] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(bytes, bytes + 4, &pixels_[i]);
}

}  // namespace engine
