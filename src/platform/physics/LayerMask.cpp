// The built-in layer names.
#include "platform/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

struct NamedLayer {
    std::string_view name;
    int layer;
};
// Searched by value, not indexed by layer: number 3 has no entry, so UI (5) sits at index 4.
constexpr std::array<NamedLayer, 5> kLayers{{
    {"Default", LayerMask::Default},
    {"TransparentFX", LayerMask::TransparentFX},
    {"Ignore Raycast", LayerMask::IgnoreRaycast},
    {"Water", LayerMask::Water},
    {"UI", LayerMask::UI},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const NamedLayer& l : kLayers)
        if (l.name == name) return l.layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const NamedLayer& l : kLayers)
        if (l.layer == layer) return l.name;
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // {"Default", "Water"} gives 1 << 0 | 1 << 4 = 17. An unknown name comes back as -1 and must
    // be skipped, since a shift by a negative count is undefined.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
