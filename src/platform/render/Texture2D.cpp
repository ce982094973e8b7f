// CPU pixels of a code-made texture.
#include "platform/render/Texture2D.h"

#include <algorithm>

#include "platform/core/BackgroundQueue.h"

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
    texture->deferred_ = true;
    texture->unpainted_ = true;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::PaintedInBackground(int width, int height, Painter paint) {
    std::shared_ptr<Texture2D> texture = Deferred(width, height, std::move(paint));
    BackgroundQueue::Painting().Add([texture] { texture->Paint(); });  // kept alive until painted
    return texture;
}

void Texture2D::PaintLater(Painter paint) {
    later_.push_back(std::move(paint));
    unpainted_.store(true, std::memory_order_release);
}

// A deferred texture's own painting: whichever comes first, the worker or a use, paints, and
// the other waits for it. The painter fills a plain canvas, so nothing sees this half painted.
// Then the paintings left for later, in the order they came.
void Texture2D::Paint() const {
    if (deferred_) {
        std::call_once(painted_, [this] {
            Texture2D canvas(width_, height_, Color::clear());
            paint_(canvas);
            paint_ = nullptr;
            pixels_ = std::move(canvas.pixels_);
            unpainted_.store(false, std::memory_order_release);
        });
    }
    if (later_.empty()) return;
    const std::vector<Painter> jobs = std::move(later_);
    later_.clear();
    unpainted_.store(false, std::memory_order_release);
    for (const Painter& job : jobs) job(const_cast<Texture2D&>(*this));  // PaintLater takes a non-const texture
}

void Texture2D::Fill(Color c) {
    if (unpainted()) Paint();
    const uint8_t bytes[4] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(bytes, bytes + 4, &pixels_[i]);
}

void Texture2D::SetPixels(const std::vector<uint8_t>& rgba) {
    if (unpainted()) Paint();
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels_.size()), pixels_.begin());
}

}  // namespace engine
