// Surface description: shading kind, colour and main texture with its offset and scale.
// Materials are shared by pointer; a renderer's instance material is a private copy.
#pragma once
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace engine {

enum class ShaderKind {
    Lit,          // sun + ambient + fog, opaque
    Unlit,        // colour x texture, fog, opaque
    Transparent,  // unlit, alpha blended after opaque, sorted back to front
    Additive,     // unlit, added after opaque (glows, sparks)
};

class Material {
public:
    Material() = default;
    explicit Material(ShaderKind k, Color c = Color::white()) : kind(k), color(c) {}
    static std::shared_ptr<Material> Create(ShaderKind k, Color c = Color::white()) {
        return std::make_shared<Material>(k, c);
    }

    std::string name;
    ShaderKind kind = ShaderKind::Lit;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;  // none: colour only
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();
    bool doubleSided = false;  // nets, flags, cards seen from both sides
    // Pulls the surface toward the camera in depth (each unit by a thousandth of its distance), so
    // decals on the ground such as blob shadows do not fight with it; higher wins. 0 = none.
    float depthOffset = 0.0f;
    bool alphaCutout = false;  // discard texels with alpha below 0.5 (opaque kinds only)
    // Ground strokes such as pitch lines, whose meshes carry in uv each vertex's offset (x, z) from
    // its stroke's centre line: a stroke thinner on screen than this many pixels is drawn this
    // wide and as much fainter, blended over the ground, so that far lines stay whole instead of
    // breaking into dashes. For decals, which draw after the ground. 0 = none.
    float strokeMinPixels = 0.0f;
    // Order among transparent and additive surfaces at equal distance; higher draws later.
    int renderQueueOffset = 0;

    // Copies every property of `other` (kind, colour, texture, offset, scale, flags), not the name.
    void CopyPropertiesFromMaterial(const Material& other);

    // Whether a surface of `other` draws as one of this one but for the colour: skinned slots
    // that agree on this can share a draw.
    bool DrawsLike(const Material& other) const;

    bool isBlended() const { return kind == ShaderKind::Transparent || kind == ShaderKind::Additive; }
};

}  // namespace engine
