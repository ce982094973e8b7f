// Layer names and bit masks for ray casts. Layers are the GameObject::layer numbers 0..31.
#pragma once
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // "Default", "TransparentFX", "Ignore Raycast", "Water", "UI"; -1 for any other name.
    static int NameToLayer(std::string_view name);
    // The name of a built-in layer; empty for the others.
    static std::string_view LayerToName(int layer);
    // Bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
