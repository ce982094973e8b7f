// One quad.
#include "platform/gui/RawImage.h"

#include "platform/gui/ImageMesh.h"
#include "platform/gui/RectTransform.h"

namespace engine {

// Stretches the chosen texture region over the element's whole rectangle, without keeping the
// picture's proportions.
void RawImage::Populate(DrawList& list, const RectTransform& rt) const {
    ImageMesh::Quad(list, rt.localToScreen(), rt.rect(), uvRect, FinalColor(), texture.get());
}

}  // namespace engine
