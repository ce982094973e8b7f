// Draw items gathered for one camera in one frame. Capacity is kept across frames, so a steady
// scene gathers without allocating.
#pragma once
#include <vector>

#include "platform/render/DrawItem.h"

namespace engine {

class RenderQueue {
public:
    void Clear() { opaque_.clear(); blended_.clear(); }
    void Add(const DrawItem& item);
    // Opaque by material and mesh (fewer state changes), blended back to front.
    void Sort();
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& blended() const { return blended_; }

private:
    std::vector<DrawItem> opaque_, blended_;
};

}  // namespace engine
