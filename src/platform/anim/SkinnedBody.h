// A body mesh at the skeleton's rest pose with the bone each vertex follows: the shared input
// of skinned renderers. One bone per vertex keeps low-poly parts rigid, as jointed figures are.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/anim/HumanBone.h"
#include "platform/render/Mesh.h"

namespace engine {

struct SkinnedBody {
    Mesh mesh;                          // in the renderer's space at rest
    std::vector<uint8_t> vertexBones;   // HumanBone index per vertex
};

}  // namespace engine
