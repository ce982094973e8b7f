// Renderer listing, per-renderer material instances and the one-mesh draw most renderers make.
#include "platform/render/Renderer.h"

#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"

namespace engine {

std::vector<Renderer*>& Renderer::active() {
    static auto* list = new std::vector<Renderer*>();
    return *list;
}

Renderer::~Renderer() { Unlist(); }

void Renderer::OnEnable() {
    if (listIndex_ >= 0) return;
    listIndex_ = int(active().size());
    active().push_back(this);
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    if (listIndex_ < 0) return;
    // Swap-remove keeps the list dense; the order only matters for ties the queue breaks itself.
    Renderer* last = active().back();
    active()[size_t(listIndex_)] = last;
    last->listIndex_ = listIndex_;
    active().pop_back();
    listIndex_ = -1;
}

void Renderer::AddWholeMesh(const RenderView& view, RenderQueue& queue, const Mesh& mesh, const Bounds& world,
                            const Material& fallback, const Matrix4x4& localToWorld) const {
    DrawItem item;
    item.mesh = &mesh;
    item.localToWorld = localToWorld;
    item.material = sharedMaterial() ? sharedMaterial() : &fallback;
    item.viewDepth = view.DepthOf(world.center);
    item.sortingOrder = sortingOrder;
    queue.Add(item);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterials.assign(1, std::move(m));
}

Material* Renderer::GetMaterial(int slot) {
    if (slot < 0 || slot >= int(sharedMaterials.size()) || !sharedMaterials[size_t(slot)]) return nullptr;
    if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size(), nullptr);
    std::shared_ptr<Material>& current = sharedMaterials[size_t(slot)];
    // A slot holds our instance only while it still points at the copy we made.
    if (instances_[size_t(slot)] != current.get()) {
        current = std::make_shared<Material>(*current);
        current->name += " (Instance)";
        instances_[size_t(slot)] = current.get();
    }
    return current.get();
}

}  // namespace engine
