// Skinning of rigidly bound bodies: bone poses here, vertices on the GPU.
#include "platform/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/anim/Skeleton.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

// Turns a body and a skeleton into draw items with one matrix per bone. Setup records each bone's
// inverse rest matrix and prepares a private copy of the mesh, to which a coarser far body may be
// added afterwards. On each draw the figure is culled, a body is chosen by its height on screen,
// and the bones are worked out if this frame has not done so yet. Slots whose materials draw alike
// then go out as one item.
static_assert(kHumanBoneCount <= kMaxSkinBones);

// Each vertex used by one sub-mesh only, copying those that several share: the GPU takes a
// vertex's colour from its sub-mesh's slot.
void GiveEachSlotItsOwnVertices(Mesh& mesh) {
    // The first sub-mesh to use a vertex keeps it. If sub-meshes 0 and 1 both use vertex 4,
    // sub-mesh 0 keeps 4 and each index of sub-mesh 1 that named it gets a new copy at the end,
    // which leaves existing vertex numbers unchanged.
    std::vector<int> owner(mesh.vertices.size(), -1);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const Mesh::SubMesh range = mesh.GetSubMesh(s);
        for (uint32_t i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
            const uint32_t v = mesh.indices[i];
            if (owner[v] < 0 || owner[v] == s) {
                owner[v] = s;
                continue;
            }
            mesh.indices[i] = uint32_t(mesh.vertices.size());
            owner.push_back(s);
            mesh.vertices.push_back(mesh.vertices[v]);
            // Normals, uv and colours may be absent, so each is copied only where the source
            // vertex has one; boneIndices must already cover every vertex.
            if (v < mesh.normals.size()) mesh.normals.push_back(mesh.normals[v]);
            if (v < mesh.uv.size()) mesh.uv.push_back(mesh.uv[v]);
            if (v < mesh.colors.size()) mesh.colors.push_back(mesh.colors[v]);
            mesh.boneIndices.push_back(mesh.boneIndices[v]);
        }
    }
}

bool SubMeshesAdjoin(const Mesh& mesh) {
    for (int s = 1; s < mesh.subMeshCount(); ++s) {
        const Mesh::SubMesh before = mesh.GetSubMesh(s - 1);
        // A gap or a change of order in the indices would make a merged draw cover the wrong
        // range.
        if (before.indexStart + before.indexCount != mesh.GetSubMesh(s).indexStart) return false;
    }
    return true;
}

}  // namespace

Matrix4x4 SkinnedMeshRenderer::BoneFromRoot(const Matrix4x4& worldToRenderer, int bone) const {
    return worldToRenderer * skeleton_->bone(HumanBone(bone))->localToWorldMatrix();
}

void SkinnedMeshRenderer::Setup(std::shared_ptr<const SkinnedBody> body, Skeleton* skeleton) {
    body_ = std::move(body);
    skeleton_ = skeleton;
    const Matrix4x4 worldToRenderer = transform()->localToWorldMatrix().inverse();
    // Relative to the renderer, so moving the whole object later does not count as bending a bone.
    // Unbound bones get the identity here and in Skin, which leaves their vertices at rest.
    for (int b = 0; b < kHumanBoneCount; ++b)
        bindInverse_[size_t(b)] =
            skeleton_->bone(HumanBone(b)) ? BoneFromRoot(worldToRenderer, b).inverse() : Matrix4x4::identity();
    // A lying or stretching figure reaches about its own height from the hips in any direction.
    const Bounds rest = body_->mesh.bounds;
    // A figure measuring 0.6 by 1.8 by 0.4 gives 1.8, scaled below to 2.34 on every axis. This
    // must come before Prepare, which copies reach_ into the mesh.
    const float reach = std::max({rest.size().x, rest.size().y, rest.size().z});
    reach_ = Bounds(rest.center, Vector3(reach, reach, reach) * 1.3f);
    near_ = Prepare(*body_);
    far_ = {};
    if (MeshFilter* filter = gameObject()->GetComponent<MeshFilter>())
        filter->sharedMesh = near_.mesh;
    else
        gameObject()->AddComponent<MeshFilter>(near_.mesh);
    // Forgets the last skinned frame, so a draw later in this same frame uses the new binding.
    skinnedFrame_ = -1;
}

// Needs Setup first, and again after each new Setup, since that clears the far body.
void SkinnedMeshRenderer::SetFarBody(std::shared_ptr<const SkinnedBody> body, float pixels) {
    if (!body_ || !body) return;
    far_ = Prepare(*body);
    farBelowPixels_ = pixels;
}

SkinnedMeshRenderer::Drawn SkinnedMeshRenderer::Prepare(const SkinnedBody& body) const {
    auto mesh = std::make_shared<Mesh>(body.mesh);
    mesh->boneIndices = body.vertexBones;
    // Vertices without a listed bone follow bone 0, the hips.
    mesh->boneIndices.resize(mesh->vertices.size(), 0);
    GiveEachSlotItsOwnVertices(*mesh);
    if (mesh->subMeshCount() > kMaxSkinSlots)
        Debug::LogError("Skinned mesh " + mesh->name + " has more sub-meshes than the " + std::to_string(kMaxSkinSlots) +
                        " drawn");
    mesh->MarkModified();
    mesh->bounds = reach_;
    const bool adjoin = SubMeshesAdjoin(*mesh);
    return {std::move(mesh), adjoin};
}

// The far body while the figure's rest height, at the depth of its middle, covers fewer rows of
// the screen than asked.
const SkinnedMeshRenderer::Drawn& SkinnedMeshRenderer::DrawnFor(const RenderView& view, const Bounds& world) const {
    if (!far_.mesh) return near_;
    const float depth = std::max(view.DepthOf(world.center), 0.01f);
    // Takes the height from the original body, because the prepared mesh's bounds were widened to
    // reach_. Height 2, projection scale 1.5, 1000 rows and depth 10 give 150 rows.
    const float rows = body_->mesh.bounds.size().y * view.projection.at(1, 1) * 0.5f * float(Screen::height) / depth;
    return rows < farBelowPixels_ ? far_ : near_;
}

void SkinnedMeshRenderer::Skin() {
    if (!body_ || !skeleton_) return;
    const Matrix4x4 worldToRenderer = transform()->localToWorldMatrix().inverse();
    // The inverse bind matrix takes a vertex from rest into its bone's own space, and the present
    // matrix brings it back out; with the bone still at rest the two cancel.
    for (int b = 0; b < kHumanBoneCount; ++b)
        skin_[size_t(b)] = skeleton_->bone(HumanBone(b)) ? BoneFromRoot(worldToRenderer, b) * bindInverse_[size_t(b)]
                                                         : Matrix4x4::identity();
    skinnedFrame_ = Time::frameCount;
}

// Counts vertices of the prepared near mesh, including the copies appended for shared ones.
Vector3 SkinnedMeshRenderer::PosedVertex(size_t i) const {
    const Mesh& mesh = *near_.mesh;
    return skin_[mesh.boneIndices[i]].MultiplyPoint3x4(mesh.vertices[i]);
}

Bounds SkinnedMeshRenderer::bounds() const { return reach_.Transformed(transform()->localToWorldMatrix()); }

const Material& SkinnedMeshRenderer::SlotMaterial(int slot) const {
    const Material* m = slot < materialCount() ? sharedMaterials[size_t(slot)].get() : nullptr;
    return m ? *m : BuiltinAssets::DefaultLit();
}

void SkinnedMeshRenderer::CollectDraws(const RenderView& view, RenderQueue& queue) {
    if (!near_.mesh) return;
    DrawItem item;
    item.localToWorld = transform()->localToWorldMatrix();
    const Bounds world = reach_.Transformed(item.localToWorld);
    // Culling comes before skinning, so a figure out of view costs no bone work.
    if (!queue.InView(view, world)) return;
    const Drawn& drawn = DrawnFor(view, world);
    item.mesh = drawn.mesh.get();
    // Several views in one frame share the same bone matrices.
    if (skinnedFrame_ != Time::frameCount) Skin();
    item.viewDepth = view.DepthOf(world.center);
    item.sortingOrder = sortingOrder;
    item.bones = skin_.data();
    item.boneCount = kHumanBoneCount;
    // Without materials the first sub-mesh is still drawn, in the default material; 4 sub-meshes
    // with 2 materials draw two.
    const int slots = std::min({item.mesh->subMeshCount(), std::max(materialCount(), 1), kMaxSkinSlots});
    for (int s = 0; s < slots; ++s) slotColors_[size_t(s)] = SlotMaterial(s).color;
    item.slotColors = slotColors_.data();
    item.slotCount = slots;
    for (int s = 0; s < slots; s += item.subMeshCount) {
        item.material = &SlotMaterial(s);
        item.subMesh = s;
        item.subMeshCount = 1;
        // If slots 0 and 1 draw alike and slot 2 does not, the items cover 0-1 and then 2; the
        // outer loop steps by the count reached here.
        while (drawn.slotsAdjoin && s + item.subMeshCount < slots && SlotMaterial(s + item.subMeshCount).DrawsLike(*item.material))
            ++item.subMeshCount;
        queue.Add(item);
    }
}

}  // namespace engine
