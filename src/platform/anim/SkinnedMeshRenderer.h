// Draws a SkinnedBody posed by its Skeleton: at render time, for a figure the camera sees, each
// vertex is moved with its bone from the rest pose into the present one (on the CPU, into one
// streamed mesh per figure, so a figure costs a draw per material and no more).
#pragma once
#include <array>
#include <memory>

#include "platform/anim/SkinnedBody.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

class Skeleton;

class SkinnedMeshRenderer : public MeshRenderer {
public:
    // Call with the skeleton at rest: what the bones' poses are now is what the body's rest
    // means. Gives the object a MeshFilter holding the posed mesh.
    void Setup(std::shared_ptr<const SkinnedBody> body, Skeleton* skeleton);
    // Poses the mesh now (done once per frame by the draw; tests call it directly).
    void Skin();
    const Mesh* posedMesh() const { return posed_.get(); }

    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;

private:
    Matrix4x4 BoneFromRoot(const Matrix4x4& worldToRenderer, int bone) const;
    std::shared_ptr<const SkinnedBody> body_;
    std::shared_ptr<Mesh> posed_;
    Skeleton* skeleton_ = nullptr;
    std::array<Matrix4x4, kHumanBoneCount> bindInverse_{};
    std::array<Matrix4x4, kHumanBoneCount> skin_{};
    Bounds reach_;  // room for every pose, in the renderer's space
    int skinnedFrame_ = -1;
};

}  // namespace engine
