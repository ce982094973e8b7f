// Textures and materials the engine makes for itself: the soft particle disc, a blob-shadow
// gradient, and the defaults used by renderers that were given no material.
#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace engine {

class BuiltinAssets {
public:
    // White with alpha falling smoothly from 1 at the centre to 0 at the rim.
    static const std::shared_ptr<Texture2D>& SoftDiscTexture();
    // Black with alpha falling from `centreAlpha` at the centre to 0 at the rim: blob shadows.
    static std::shared_ptr<Texture2D> BlobShadowTexture(int size = 64, float centreAlpha = 0.6f);

    static const Material& DefaultLit();         // mesh renderers without a material
    static const Material& DefaultUnlitColour();  // text meshes: vertex colour only
    static const Material& DefaultParticle();     // additive soft discs
    static const Material& DefaultTrail();        // alpha-blended, both sides
};

}  // namespace engine
