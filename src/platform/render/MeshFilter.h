// Holds the mesh that the object's MeshRenderer draws.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : sharedMesh(std::move(m)) {}
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
