// Draws the mesh of the object's MeshFilter, sub-mesh i with material slot i.
#pragma once
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;

private:
    const Mesh* mesh() const;
    mutable MeshFilter* filter_ = nullptr;
};

}  // namespace engine
