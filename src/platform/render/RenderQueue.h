// Draw items gathered for one camera in one frame. Capacity is kept across frames, so a steady
// scene gathers without allocating.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/DrawItem.h"

namespace engine {

struct RenderView;

class RenderQueue {
public:
    // Clears, asks every active renderer on a layer the camera sees for its draws, and sorts.
    void Gather(const RenderView& view, int cullingMask);
    void Clear();
    void Add(const DrawItem& item);
    // Whether a draw covering `world` can be seen; one that cannot is counted as culled.
    bool InView(const RenderView& view, const Bounds& world);
    // Opaque: ground-hugging decals (depth offset) last, the rest front to back so hidden pixels
    // are rejected early, except small meshes: they come after the others, gathered by material
    // (so that the backend can draw each material's in one go), front to back within it.
    // Blended: back to front. Ties keep the order of Add.
    void Sort();
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& blended() const { return blended_; }
    int culled() const { return culled_; }

private:
    struct Entry {
        DrawItem item;
        uint32_t sequence;
        uint32_t group;  // small opaque meshes: the sequence of the first with their material
    };
    void GroupSmallMeshes();
    std::vector<Entry> opaqueEntries_, blendedEntries_;
    std::vector<std::pair<const Material*, uint32_t>> groups_;  // material, its group
    std::vector<DrawItem> opaque_, blended_;
    uint32_t next_ = 0;
    int culled_ = 0;
};

}  // namespace engine
