// CPU pixels of a code-made texture.
#include "platform/render/Texture2D.h"

#include <algorithm>

#include "platform/core/BackgroundQueue.h"

namespace engine {

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(std::vector<uint8_t>(size_t(width_) * size_t(height_) * 4)) {
    Fill(fill);
}

// The painter fills a plain canvas that becomes the pixels once done, so nothing sees them half painted.
Texture2D::Texture2D(int width, int height, Painter paint)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_([w = width_, h = height_, paint = std::move(paint)] {
          Texture2D canvas(w, h, Color::clear());
          paint(canvas);
          return std::move(canvas.pixels_.Get());
      }),
      unpainted_(true) {}

std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, Painter paint) {
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, std::move(paint)));
}

std::shared_ptr<Texture2D> Texture2D::PaintedInBackground(int width, int height, Painter paint) {
    std::shared_ptr<Texture2D> texture = Deferred(width, height, std::move(paint));
    texture->pixels_.MakeAhead(BackgroundQueue::Painting(), texture);
    return texture;
}

void Texture2D::PaintLater(Painter paint) {
    later_.push_back(std::move(paint));
    unpainted_.store(true, std::memory_order_release);
}

// A deferred texture's own painting first, by this use or the worker, whichever came first;
// then the paintings left for later, in the order they came.
void Texture2D::Paint() const {
    pixels_.Get();
    if (later_.empty()) {  // read only: a worker may be reading this texture too
        unpainted_.store(false, std::memory_order_release);
        return;
    }
    const std::vector<Painter> jobs = std::move(later_);
    later_.clear();
    unpainted_.store(false, std::memory_order_release);
    for (const Painter& job : jobs) job(const_cast<Texture2D&>(*this));  // PaintLater takes a non-const texture
}

void Texture2D::Fill(Color c) {
    if (unpainted()) Paint();
    const uint8_t bytes[4] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    std::vector<uint8_t>& pixels = pixels_.made();
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(bytes, bytes + 4, &pixels[i]);
}

void Texture2D::SetPixels(const std::vector<uint8_t>& rgba) {
    if (unpainted()) Paint();
    std::vector<uint8_t>& pixels = pixels_.made();
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels.size()), pixels.begin());
}

}  // namespace engine
