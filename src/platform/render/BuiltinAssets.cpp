// Built-in textures and default materials, made on first use.
#include "platform/render/BuiltinAssets.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Alpha of a radial falloff: 1 inside, smooth to 0 at the rim.
std::shared_ptr<Texture2D> RadialTexture(int size, Color rgb, float centreAlpha, const char* name) {
    auto tex = std::make_shared<Texture2D>(size, size, Color::clear());
    tex->name = name;
    tex->wrapMode = TextureWrapMode::Clamp;
    const float half = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's centre, scaled so the rim lies at distance 1. With size
            // 64, x = 0 gives (0.5 - 32) / 32, about -0.98, and x = 63 gives the mirrored 0.98.
            float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
            // The clamp makes the corners, which lie farther out than 1, fully transparent.
            float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // The smoothstep curve is level at both ends, so neither centre nor rim shows a
            // crease. Halfway out, t = 0.5 gives 0.25 * 2 = 0.5 of centreAlpha.
            float a = centreAlpha * t * t * (3.0f - 2.0f * t);
            tex->SetPixel(x, y, Color(rgb.r, rgb.g, rgb.b, a));
        }
    return tex;
}

Material MakeMaterial(ShaderKind kind, const char* name, std::shared_ptr<Texture2D> tex = nullptr) {
    Material m(kind);
    m.name = name;
    m.mainTexture = std::move(tex);
    return m;
}

}  // namespace

const std::shared_ptr<Texture2D>& BuiltinAssets::SoftDiscTexture() {
    static const std::shared_ptr<Texture2D> tex = RadialTexture(64, Color::white(), 1.0f, "SoftDisc");
    return tex;
}

// Paints a new texture on each call, unlike the shared soft disc, because size and alpha may
// differ.
std::shared_ptr<Texture2D> BuiltinAssets::BlobShadowTexture(int size, float centreAlpha) {
    return RadialTexture(size, Color::black(), centreAlpha, "BlobShadow");
}

const Material& BuiltinAssets::DefaultLit() {
    // The lambda finishes the material before it becomes const, and the static runs it only once.
    static const Material m = [] {
        Material d = MakeMaterial(ShaderKind::Lit, "Default-Lit");
        d.color = Color(0.8f, 0.8f, 0.8f, 1.0f);
        return d;
    }();
    return m;
}

const Material& BuiltinAssets::DefaultUnlitColour() {
    static const Material m = MakeMaterial(ShaderKind::Unlit, "Default-Text");
    return m;
}

const Material& BuiltinAssets::DefaultParticle() {
    // Calling SoftDiscTexture() here ensures the texture exists before the material takes it.
    static const Material m = MakeMaterial(ShaderKind::Additive, "Default-Particle", SoftDiscTexture());
    return m;
}

const Material& BuiltinAssets::DefaultTrail() {
    static const Material m = [] {
        Material d = MakeMaterial(ShaderKind::Transparent, "Default-Trail");
        d.doubleSided = true;
        return d;
    }();
    return m;
}

}  // namespace engine
