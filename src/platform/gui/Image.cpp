// Image geometry by type.
#include "platform/gui/Image.h"

#include "platform/gui/RectTransform.h"

namespace engine {

namespace {

// The fill as a right-to-left layout shows it: from the other side, turning the other way.
FillSettings MirroredFill(FillSettings fill) {
    if (fill.method == FillMethod::Horizontal) fill.origin = fill.origin == 1 ? 0 : 1;
    if (fill.method == FillMethod::Radial360) {
        if (fill.origin % 2 == 1) fill.origin = (fill.origin + 2) % 4;  // right and left trade places
        fill.clockwise = !fill.clockwise;
    }
    return fill;
}

}  // namespace

void Image::Populate(DrawList& list, const RectTransform& rt) const {
    const Color c = FinalColor();
    const bool flipped = rt.mirrored() && sprite && sprite->mirrorsWithLayout;
    Affine2D toScreen = rt.localToScreen();
    if (flipped) {
        const float middle = rt.rect().center().x;
        toScreen = toScreen * Affine2D::Translate(2 * middle, 0) * Affine2D::Scale(-1, 1);
    }
    Rect local = rt.rect();
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    if (sprite && preserveAspect && type != Type::Sliced && sprite->rect().height > 0)
        local = ImageMesh::PreserveAspect(local, sprite->rect().width / sprite->rect().height);
    switch (type) {
        case Type::Simple: ImageMesh::Quad(list, toScreen, local, uv, c, texture); break;
        case Type::Sliced:
            if (sprite)
                ImageMesh::Sliced(list, toScreen, local, *sprite, c, pixelsPerUnitMultiplier, fillCenter);
            else
                ImageMesh::Quad(list, toScreen, local, uv, c, nullptr);
            break;
        case Type::Filled: {
            // A flipped picture already runs its fill from the other side.
            const FillSettings fill{fillMethod, fillOrigin, fillAmount, fillClockwise};
            ImageMesh::Filled(list, toScreen, local, uv, c, texture,
                              rt.mirrored() && !flipped ? MirroredFill(fill) : fill);
            break;
        }
    }
}

}  // namespace engine
