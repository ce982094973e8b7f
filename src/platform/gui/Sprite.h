// A region of a texture with a nine-slice border: what canvas images and GUI styles draw.
// Generated art is shared between images, so sprites are held by shared pointers.
#pragma once
#include <memory>

#include "platform/gui/Rect.h"
#include "platform/render/Texture2D.h"

namespace engine {

// Border widths in texels: the parts a sliced image keeps unscaled.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    // The whole texture, or `texelRect` of it (texels from the bottom left).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, SpriteBorder border = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect texelRect, SpriteBorder border);

    const Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }  // texels
    const SpriteBorder& border() const { return border_; }
    // rect() in 0..1 texture coordinates.
    Rect uvRect() const;

    // A picture that points along the reading direction (a back or next arrow): images show it
    // flipped in a right-to-left layout. Set once when the sprite is made.
    bool mirrorsWithLayout = false;

    Sprite(std::shared_ptr<Texture2D> texture, Rect texelRect, SpriteBorder border)
        : texture_(std::move(texture)), rect_(texelRect), border_(border) {}

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    SpriteBorder border_;
};

}  // namespace engine
