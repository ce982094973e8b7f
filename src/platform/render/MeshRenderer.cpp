// Mesh renderer: one draw per sub-mesh, culled against the view.
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"

namespace engine {

// Finds the mesh through the object's MeshFilter, culls it as a whole by its world bounds, then
// queues one item per drawn sub-mesh. The items share transform, depth and sorting order and
// differ only in sub-mesh and material.
const Mesh* MeshRenderer::mesh() const {
    if (!filter_ || filter_->gameObject() != gameObject()) filter_ = gameObject()->GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    const Matrix4x4 world = transform()->localToWorldMatrix();
    // Without a mesh the bounds shrink to a point at the object's position.
    return m ? m->bounds.Transformed(world) : Bounds(transform()->position(), Vector3::zero());
}

void MeshRenderer::CollectDraws(const RenderView& view, RenderQueue& queue) {
    const Mesh* m = mesh();
    if (!m || m->indices.empty()) return;
    DrawItem item;
    item.mesh = m;
    item.localToWorld = transform()->localToWorldMatrix();
    const Bounds world = m->bounds.Transformed(item.localToWorld);
    if (!queue.InView(view, world)) return;
    item.viewDepth = view.DepthOf(world.center);
    item.sortingOrder = sortingOrder;
    const int slots = sharedMaterials.empty() ? 1 : int(sharedMaterials.size());
    // The smaller count wins: three sub-meshes with two slots draw only the first two, and surplus
    // slots are ignored. No slots at all counts as one.
    const int count = m->subMeshCount() < slots ? m->subMeshCount() : slots;
    for (int i = 0; i < count; ++i) {
        const Material* mat = sharedMaterials.empty() ? nullptr : sharedMaterials[size_t(i)].get();
        item.subMesh = i;
        // An empty slot still draws, with the built-in lit material.
        item.material = mat ? mat : &BuiltinAssets::DefaultLit();
        queue.Add(item);
    }
}

}  // namespace engine
