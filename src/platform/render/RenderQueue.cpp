// Draw ordering.
#include "platform/render/RenderQueue.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderView.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {
// Collects one camera's draws and puts them in drawing order. Add files each item as opaque or
// blended with a running sequence number; Sort orders both lists and copies the bare items to the
// vectors that callers read. Sort appends to those vectors, so Clear must come before each new
// round, as in Gather.
constexpr uint32_t kNotSmall = 0;  // before every group of small meshes (sequences + 1)
}

void RenderQueue::Gather(const RenderView& view, int cullingMask) {
    Clear();
    for (Renderer* r : Renderer::ActiveRenderers()) {
        const int layer = r->gameObject()->layer;
        // Layers outside 0 to 31 have no bit in the mask, so they skip the test and are drawn.
        if (layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) == 0) continue;
        r->CollectDraws(view, *this);
    }
    Sort();
}

void RenderQueue::Clear() {
    opaqueEntries_.clear();
    blendedEntries_.clear();
    opaque_.clear();
    blended_.clear();
    next_ = 0;
    culled_ = 0;
}

void RenderQueue::Add(const DrawItem& item) {
    (item.material->isBlended() ? blendedEntries_ : opaqueEntries_).push_back({item, next_++, kNotSmall});
}

void RenderQueue::GroupSmallMeshes() {
    groups_.clear();
    for (Entry& e : opaqueEntries_) {
        if (e.item.bones || e.item.mesh->vertexCount() > kSmallMeshVertices) continue;
        auto known = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.first == e.item.material; });
        // Adding 1 keeps groups above kNotSmall: if the first small mesh has sequence 0, it and
        // later ones with its material get group 1.
        if (known == groups_.end()) known = groups_.insert(groups_.end(), {e.item.material, e.sequence + 1});
        e.group = known->second;
    }
}

bool RenderQueue::InView(const RenderView& view, const Bounds& world) {
    if (view.Visible(world)) return true;
    ++culled_;
    return false;
}

void RenderQueue::Sort() {
    GroupSmallMeshes();
    std::sort(opaqueEntries_.begin(), opaqueEntries_.end(), [](const Entry& a, const Entry& b) {
        const bool decalA = a.item.material->depthOffset != 0.0f, decalB = b.item.material->depthOffset != 0.0f;
        // When just one of the two is a decal, a goes first only if b is the decal.
        if (decalA != decalB) return decalB;
        if (a.group != b.group) return a.group < b.group;
        if (a.item.viewDepth != b.item.viewDepth) return a.item.viewDepth < b.item.viewDepth;
        // std::sort is not stable, so the sequence has to settle ties.
        return a.sequence < b.sequence;
    });
    std::sort(blendedEntries_.begin(), blendedEntries_.end(), [](const Entry& a, const Entry& b) {
        const int qa = a.item.material->renderQueueOffset, qb = b.item.material->renderQueueOffset;
        if (qa != qb) return qa < qb;
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        if (a.item.viewDepth != b.item.viewDepth) return a.item.viewDepth > b.item.viewDepth;
        return a.sequence < b.sequence;
    });
    for (const Entry& e : opaqueEntries_) opaque_.push_back(e.item);
    for (const Entry& e : blendedEntries_) blended_.push_back(e.item);
}

}  // namespace engine
