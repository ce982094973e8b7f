// Shared figure materials, made on first use.
#include "presentation/FigureMaterials.h"

#include "platform/render/BuiltinAssets.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Material;
using engine::ShaderKind;

// Makes a new material on each call; the sharing comes from the callers, which keep the result in
// a static.
std::shared_ptr<Material> Named(const char* name, ShaderKind kind, engine::Color color) {
    auto material = Material::Create(kind, color);
    material->name = name;
    return material;
}

}  // namespace

const std::shared_ptr<Material>& FigureMaterials::Kit() {
    // The static is filled on the first call and handed out by reference, so a change made through
    // it reaches everything that uses this material.
    static const auto m = Named("Kit", ShaderKind::Lit, engine::Color::white());
    return m;
}

const std::shared_ptr<Material>& FigureMaterials::Detail() {
    // White leaves the vertex colours as they are, which is how the hair colour reaches the
    // screen.
    static const auto m = Named("FigureDetail", ShaderKind::Lit, engine::Color::white());
    return m;
}

const std::shared_ptr<Material>& FigureMaterials::Glove() {
    static const auto m = Named("Glove", ShaderKind::Lit, engine::Color(0.75f, 0.95f, 0.2f, 1));
    return m;
}

const std::shared_ptr<Material>& FigureMaterials::Shadow() {
    // The lambda runs once and sets every field before the pointer is stored, so no caller sees a
    // half-made shadow.
    static const auto m = [] {
        auto shadow = Named("BlobShadow", ShaderKind::Transparent, engine::Color::white());
        shadow->mainTexture = engine::BuiltinAssets::BlobShadowTexture(64, 0.55f);
        shadow->depthOffset = 2;
        shadow->doubleSided = true;
        return shadow;
    }();
    return m;
}

const std::shared_ptr<Material>& FigureMaterials::SprintTrail() {
    static const auto m = [] {
        auto trail = Named("SprintTrail", ShaderKind::Transparent, engine::Color::white());
        trail->doubleSided = true;
        return trail;
    }();
    return m;
}

}  // namespace Varnel::Dorvalo
