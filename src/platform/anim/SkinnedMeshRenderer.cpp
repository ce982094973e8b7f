// CPU skinning of rigidly bound bodies.
#include "platform/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderView.h"

namespace engine {

Matrix4x4 SkinnedMeshRenderer::BoneFromRoot(const Matrix4x4& worldToRenderer, int bone) const {
    return worldToRenderer * skeleton_->bone(HumanBone(bone))->localToWorldMatrix();
}

void SkinnedMeshRenderer::Setup(std::shared_ptr<const SkinnedBody> body, Skeleton* skeleton) {
    body_ = std::move(body);
    skeleton_ = skeleton;
    posed_ = std::make_shared<Mesh>(body_->mesh);
    posed_->name = body_->mesh.name + " (posed)";
    posed_->dynamic = true;
    const Matrix4x4 worldToRenderer = transform()->localToWorldMatrix().inverse();
    for (int b = 0; b < kHumanBoneCount; ++b)
        bindInverse_[size_t(b)] =
            skeleton_->bone(HumanBone(b)) ? BoneFromRoot(worldToRenderer, b).inverse() : Matrix4x4::identity();
    // A lying or stretching figure reaches about its own height from the hips in any direction.
    const Bounds rest = body_->mesh.bounds;
    const float reach = std::max({rest.size().x, rest.size().y, rest.size().z});
    reach_ = Bounds(rest.center, Vector3(reach, reach, reach) * 1.3f);
    posed_->bounds = reach_;
    if (MeshFilter* filter = gameObject()->GetComponent<MeshFilter>())
        filter->sharedMesh = posed_;
    else
        gameObject()->AddComponent<MeshFilter>(posed_);
    skinnedFrame_ = -1;
}

void SkinnedMeshRenderer::Skin() {
    if (!body_ || !skeleton_) return;
    const Matrix4x4 worldToRenderer = transform()->localToWorldMatrix().inverse();
    for (int b = 0; b < kHumanBoneCount; ++b)
        skin_[size_t(b)] = skeleton_->bone(HumanBone(b)) ? BoneFromRoot(worldToRenderer, b) * bindInverse_[size_t(b)]
                                                         : Matrix4x4::identity();
    const Mesh& rest = body_->mesh;
    const bool withNormals = rest.normals.size() == rest.vertices.size();
    for (size_t v = 0; v < rest.vertices.size(); ++v) {
        const Matrix4x4& m = skin_[body_->vertexBones[v]];
        posed_->vertices[v] = m.MultiplyPoint3x4(rest.vertices[v]);
        if (withNormals) posed_->normals[v] = m.MultiplyVector(rest.normals[v]);
    }
    posed_->bounds = reach_;
    posed_->MarkVerticesModified();
    skinnedFrame_ = Time::frameCount;
}

Bounds SkinnedMeshRenderer::bounds() const { return reach_.Transformed(transform()->localToWorldMatrix()); }

void SkinnedMeshRenderer::CollectDraws(const RenderView& view, RenderQueue& queue) {
    if (!posed_) return;
    if (skinnedFrame_ != Time::frameCount && view.Visible(bounds())) Skin();
    MeshRenderer::CollectDraws(view, queue);
}

}  // namespace engine
