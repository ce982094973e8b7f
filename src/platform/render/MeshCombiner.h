// Merges many meshes into one with their transforms and tints baked in, so a stand with a
// thousand crowd figures is one draw call. Scene builders call it once when they build.
#pragma once
#include <memory>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshCombiner {
public:
    struct Instance {
        const Mesh* mesh = nullptr;
        Matrix4x4 transform;          // mesh space to the combined mesh's space
        Color tint = Color::white();  // multiplies the vertex colours
    };
    // One sub-mesh holding every instance's triangles (all their sub-meshes).
    static std::shared_ptr<Mesh> Combine(const std::vector<Instance>& instances);
    // Appends one instance to `into` (a mesh built up piece by piece).
    static void Append(Mesh& into, const Instance& instance);
};

}  // namespace engine
