// Material property copy and comparison.
#include "platform/render/Material.h"

namespace engine {

// The assignment copies each property, including ones added later, while the comparison names its
// properties one by one and must be extended by hand.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    std::string keptName = std::move(name);
    *this = other;
    name = std::move(keptName);
}

bool Material::DrawsLike(const Material& other) const {
    const auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    // Textures compare by pointer, so equal pixels in two texture objects still count as
    // different.
    return kind == other.kind && mainTexture == other.mainTexture && same(mainTextureOffset, other.mainTextureOffset) &&
           same(mainTextureScale, other.mainTextureScale) && doubleSided == other.doubleSided &&
           depthOffset == other.depthOffset && alphaCutout == other.alphaCutout &&
           strokeMinPixels == other.strokeMinPixels &&
           renderQueueOffset == other.renderQueueOffset;
}

}  // namespace engine
