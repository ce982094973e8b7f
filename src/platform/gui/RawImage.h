// A canvas picture straight from a texture, showing the region uvRect (0..1 from the bottom left).
#pragma once
#include <memory>

#include "platform/gui/Graphic.h"
#include "platform/gui/Rect.h"
#include "platform/render/Texture2D.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;  // none: a plain colour
    Rect uvRect{0, 0, 1, 1};

    void Populate(DrawList& list, const RectTransform& rect) const override;
};

}  // namespace engine
