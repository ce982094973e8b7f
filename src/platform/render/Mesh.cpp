// Mesh bounds, normals and sub-mesh ranges.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Derives ranges, bounds, normals and edge length from the mesh's public arrays, which callers
// fill directly. Nothing here notices such edits, so Apply must follow them to refresh bounds and
// longest edge and raise the version. Normals are separate: RecalculateNormals runs only when
// called, and before Apply if its result is to count as part of that change.
Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return {0, uint32_t(indices.size())};
    if (index < 0 || index >= int(subMeshes.size())) return {};
    return subMeshes[size_t(index)];
}

Mesh::SubMesh Mesh::GetSubMeshes(int first, int count) const {
    const SubMesh a = GetSubMesh(first), b = GetSubMesh(first + count - 1);
    // Spans from the first range's start to the last one's end: {0, 6} and {6, 9} give {0, 15}. A
    // last index out of range yields end 0, hence an empty result.
    const uint32_t end = b.indexStart + b.indexCount;
    return end > a.indexStart ? SubMesh{a.indexStart, end - a.indexStart} : SubMesh{};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds = Bounds::FromMinMax(mn, mx);
}

void Mesh::MeasureEdges() {
    float longest = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t t[3] = {indices[i], indices[i + 1], indices[i + 2]};
        // A triangle with an index past the vertex array is skipped rather than read out of
        // bounds.
        if (t[0] >= vertices.size() || t[1] >= vertices.size() || t[2] >= vertices.size()) continue;
        for (int e = 0; e < 3; ++e)
            longest = std::max(longest, (vertices[t[e]] - vertices[t[(e + 1) % 3]]).sqrMagnitude());
    }
    // Squared lengths were compared, so one root at the end is enough.
    longestEdge_ = std::sqrt(longest);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Area-weighted: the un-normalised cross product.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Reserve(size_t vertexCount, size_t indexCount) {
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    uv.reserve(vertexCount);
    colors.reserve(vertexCount);
    indices.reserve(indexCount);
}

void Mesh::Clear() {
    // Clearing vectors keeps their capacity, so refilling to the same size needs no new
    // allocation.
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    subMeshes.clear();
    boneIndices.clear();
    bounds = Bounds();
    longestEdge_ = std::numeric_limits<float>::infinity();
    ++version_;
}

}  // namespace engine
