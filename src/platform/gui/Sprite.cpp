// Sprite construction and texture coordinates.
#include "platform/gui/Sprite.h"

namespace engine {

// Pairs a texture with a texel rectangle and border, and scales that rectangle to texture
// coordinates on request.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, SpriteBorder border) {
    // The size is read before the next line moves the pointer away.
    const Rect whole{0, 0, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), whole, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect texelRect, SpriteBorder border) {
    return std::make_shared<Sprite>(std::move(texture), texelRect, border);
}

Rect Sprite::uvRect() const {
    const float w = float(texture_->width()), h = float(texture_->height());
    // In a 512 wide texture, x 128 becomes 0.25.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
