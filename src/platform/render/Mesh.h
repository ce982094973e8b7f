// Triangle mesh with per-vertex position, normal, texture coordinate and colour, and sub-meshes
// (one per material slot). Front faces wind clockwise as seen from outside: for a triangle
// (a, b, c), Cross(b - a, c - a) points out of the surface.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/GpuHandle.h"

namespace engine {

class Mesh {
public:
    struct SubMesh {
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty = computed by RecalculateNormals
    std::vector<Vector2> uv;       // empty = (0, 0)
    std::vector<Color> colors;     // empty = white
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty = one sub-mesh over all indices
    // Skinned meshes: the bone each vertex follows (rigid binding), posed on the GPU. Empty = none.
    std::vector<uint8_t> boneIndices;
    Bounds bounds;

    // Meshes rebuilt every frame (trails, particles, text) say so: the renderer streams them.
    bool dynamic = false;

    int subMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    // The index range of `count` sub-meshes from `first`, which must adjoin in the index list.
    SubMesh GetSubMeshes(int first, int count) const;
    int vertexCount() const { return int(vertices.size()); }
    int triangleCount() const { return int(indices.size() / 3); }

    void RecalculateBounds();
    // The longest edge of any triangle, as Apply last found it (infinite before): the renderer
    // fogs a mesh by vertex only where its triangles are small enough for that to look the same.
    float longestEdge() const { return longestEdge_; }
    // Smooth normals from face normals of shared vertices.
    void RecalculateNormals();
    // Call after changing the arrays: bounds follow and the next frame uploads the data.
    void Apply() {
        RecalculateBounds();
        MeasureEdges();
        MarkModified();
    }
    // As Apply, keeping the given bounds (dynamic meshes that know theirs).
    void MarkModified() { indexVersion_ = ++version_; }
    // As MarkModified when only the per-vertex arrays changed (a skinned pose): the indices on
    // the GPU stay as they are.
    void MarkVerticesModified() { ++version_; }
    void Clear();
    // Room for this many vertices in every per-vertex array and this many indices: a mesh
    // rebuilt each frame stops allocating once it has been this big.
    void Reserve(size_t vertexCount, size_t indexCount);

    uint64_t version() const { return version_; }
    uint64_t indexVersion() const { return indexVersion_; }  // version of the last index change
    GpuHandle& gpu() const { return gpu_; }

private:
    void MeasureEdges();
    float longestEdge_ = std::numeric_limits<float>::infinity();
    uint64_t version_ = 1;
    uint64_t indexVersion_ = 1;
    mutable GpuHandle gpu_{GpuHandle::Kind::Mesh};
};

}  // namespace engine
