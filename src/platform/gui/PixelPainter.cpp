// Straight-alpha "over" blending into the texture.
#include "platform/gui/PixelPainter.h"

namespace engine {

// Starts with a clear texture, blends each painted pixel over what is already there, and gives the
// texture away in Finish, after which nothing more may be painted.
PixelPainter::PixelPainter(int width, int height)
    : width_(width), height_(height), texture_(std::make_shared<Texture2D>(width, height, Color::clear())) {
    texture_->wrapMode = TextureWrapMode::Clamp;
    texture_->filterMode = FilterMode::Bilinear;
}

void PixelPainter::Blend(int x, int y, Color c, float coverage) {
    const int row = height_ - 1 - y;  // texture rows count from the bottom
    const Color dst = texture_->GetPixel(x, row);
    const float sa = c.a * coverage;
    const float oa = sa + dst.a * (1 - sa);
    if (oa <= 0) return;
    // Dividing by the resulting alpha keeps edge colours pure: half-covered opaque red over clear
    // stays full red with alpha 0.5.
    const auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1 - sa)) / oa; };
    texture_->SetPixel(x, row, Color(mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), oa));
}

std::shared_ptr<Texture2D> PixelPainter::Finish() {
    texture_->Apply();
    return std::move(texture_);
}

}  // namespace engine
