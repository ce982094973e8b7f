// Image geometry by type.
#include "platform/gui/Image.h"

#include "platform/gui/RectTransform.h"

namespace engine {

void Image::Populate(DrawList& list, const RectTransform& rt) const {
    const Color c = FinalColor();
    Rect local = rt.rect();
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    if (sprite && preserveAspect && type != Type::Sliced && sprite->rect().height > 0)
        local = ImageMesh::PreserveAspect(local, sprite->rect().width / sprite->rect().height);
    switch (type) {
        case Type::Simple: ImageMesh::Quad(list, rt.localToScreen(), local, uv, c, texture); break;
        case Type::Sliced:
            if (sprite)
                ImageMesh::Sliced(list, rt.localToScreen(), local, *sprite, c, pixelsPerUnitMultiplier, fillCenter);
            else
                ImageMesh::Quad(list, rt.localToScreen(), local, uv, c, nullptr);
            break;
        case Type::Filled:
            ImageMesh::Filled(list, rt.localToScreen(), local, uv, c, texture,
                              FillSettings{fillMethod, fillOrigin, fillAmount, fillClockwise});
            break;
    }
}

}  // namespace engine
