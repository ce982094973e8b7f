// Draws a SkinnedBody posed by its Skeleton. The body's mesh goes to the GPU once, with the bone
// each vertex follows; every frame the figure is seen, only its bones' poses are worked out and
// handed to the draw, which moves the vertices in the vertex shader. Neighbouring material slots
// that differ only in colour share one draw, so a figure usually costs a single draw.
#pragma once
#include <array>
#include <memory>

#include "platform/anim/SkinnedBody.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/DrawItem.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

class Skeleton;

class SkinnedMeshRenderer : public MeshRenderer {
public:
    // Call with the skeleton at rest: what the bones' poses are now is what the body's rest
    // means. Gives the object a MeshFilter holding the body's mesh.
    void Setup(std::shared_ptr<const SkinnedBody> body, Skeleton* skeleton);
    // A coarser build of the same body on the same bones, drawn instead while the figure stands
    // less than `pixels` tall on screen: far off, the full one's triangles cost the vertex work
    // and come out a pixel or less each.
    void SetFarBody(std::shared_ptr<const SkinnedBody> body, float pixels);
    // Works out the bones' present poses (done once per frame by the draw; tests call it directly).
    void Skin();
    // The body at rest, with each vertex's bone.
    const Mesh* restMesh() const { return near_.mesh.get(); }
    // Where vertex i lies in the renderer's space at the last Skin().
    Vector3 PosedVertex(size_t i) const;

    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;

private:
    Matrix4x4 BoneFromRoot(const Matrix4x4& worldToRenderer, int bone) const;
    const Material& SlotMaterial(int slot) const;
    struct Drawn {
        std::shared_ptr<Mesh> mesh;
        bool slotsAdjoin = false;  // sub-mesh i + 1's indices follow sub-mesh i's
    };
    Drawn Prepare(const SkinnedBody& body) const;
    const Drawn& DrawnFor(const RenderView& view, const Bounds& world) const;
    std::shared_ptr<const SkinnedBody> body_;
    Drawn near_, far_;
    float farBelowPixels_ = 0;
    Skeleton* skeleton_ = nullptr;
    std::array<Matrix4x4, kHumanBoneCount> bindInverse_{};
    std::array<Matrix4x4, kHumanBoneCount> skin_{};
    std::array<Color, kMaxSkinSlots> slotColors_{};
    Bounds reach_;  // room for every pose, in the renderer's space
    int skinnedFrame_ = -1;
};

}  // namespace engine
