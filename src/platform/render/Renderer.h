// Base of everything drawn: material slots (shared or per-renderer instances) and the enable
// flag (Component::SetEnabled). Enabled renderers on active objects are listed for the backend.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

namespace engine {

class Mesh;
class RenderQueue;
struct RenderView;

class Renderer : public Component {
public:
    ~Renderer() override;

    // Slot i draws sub-mesh i. Shared materials may be used by many renderers.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    int sortingOrder = 0;  // among blended surfaces at equal distance

    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of slot i (made from the shared one on first use); changing it
    // leaves other renderers alone. nullptr for an empty slot.
    Material* GetMaterial(int slot);
    Material* material() { return GetMaterial(0); }
    int materialCount() const { return int(sharedMaterials.size()); }

    // World-space box of what this renderer draws.
    virtual Bounds bounds() const = 0;
    // Adds this frame's draws for one camera (culling against the view is the renderer's job).
    virtual void CollectDraws(const RenderView& view, RenderQueue& queue) = 0;

    // Enabled renderers on active objects (order follows enable/disable history).
    static const std::vector<Renderer*>& ActiveRenderers() { return active(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Queues all of `mesh`, which lies in `world`, with the first shared material or `fallback`.
    void AddWholeMesh(const RenderView& view, RenderQueue& queue, const Mesh& mesh, const Bounds& world,
                      const Material& fallback, const Matrix4x4& localToWorld = Matrix4x4::identity()) const;

private:
    void Unlist();
    std::vector<const Material*> instances_;  // the copy this renderer made for each slot
    int listIndex_ = -1;
    // Never destroyed: scene objects may outlive ordinary statics at exit.
    static std::vector<Renderer*>& active();
};

}  // namespace engine
