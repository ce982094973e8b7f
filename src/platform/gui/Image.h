// A canvas picture: a sprite (or a plain colour without one) drawn whole, nine-sliced or
// filled. A filled image shows the part fillAmount says: a horizontal or vertical bar is
// cropped, not stretched; a radial one sweeps like a clock hand. In a mirrored (right-to-left)
// layout horizontal and radial fills start from the other side, and a sprite that points
// along the reading direction is drawn flipped.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/gui/Graphic.h"
#include "platform/gui/ImageMesh.h"
#include "platform/gui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;  // simple and filled: keep the sprite's proportions, centred
    bool fillCenter = true;       // sliced: draw the middle
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;  // sliced: canvas units per border texel

    void Populate(DrawList& list, const RectTransform& rect) const override;
};

}  // namespace engine
