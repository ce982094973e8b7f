// Mesh assembly helpers shared by the primitives, text and effects.
#include "platform/render/MeshBuilder.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

// Appends to a mesh owned by the caller, with every face built on indices that AddVertex returned
// or that follow from its append order. Bounds and versions are not touched, so the caller must
// finish with the mesh's Apply or MarkModified. Without colours enabled, the colour argument is
// dropped.
uint32_t MeshBuilder::AddVertex(Vector3 p, Vector3 n, Vector2 uv, Color c) {
    mesh_.vertices.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.uv.push_back(uv);
    if (colors_) mesh_.colors.push_back(c);
    return uint32_t(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void MeshBuilder::AddQuad(Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br, Vector3 normal, Vector2 uv0, Vector2 uv1,
                          Color c) {
    uint32_t a = AddVertex(bl, normal, uv0, c);
    uint32_t b = AddVertex(tl, normal, {uv0.x, uv1.y}, c);
    uint32_t d = AddVertex(tr, normal, uv1, c);
    uint32_t e = AddVertex(br, normal, {uv1.x, uv0.y}, c);
    // Both triangles share the diagonal from bottom-left to top-right and keep the same winding.
    AddTriangle(a, b, d);
    AddTriangle(a, d, e);
}

void MeshBuilder::AddTriangleFacingNormals(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_.vertices;
    const auto& n = mesh_.normals;
    // The cross product points to the face's front. If it opposes the summed vertex normals,
    // swapping two corners turns the face round, so callers need not care about the order.
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0.0f)
        AddTriangle(a, c, b);
    else
        AddTriangle(a, b, c);
}

void MeshBuilder::AddRevolved(const ProfilePoint* profile, int count, int segments) {
    // Indices are offset by what the mesh already holds, so several profiles can go into one mesh.
    const uint32_t first = uint32_t(mesh_.vertices.size());
    const int columns = segments + 1;  // the seam is duplicated so u runs 0..1
    for (int k = 0; k < count; ++k) {
        const ProfilePoint& p = profile[k];
        for (int j = 0; j < columns; ++j) {
            float u = float(j) / float(segments);
            float phi = u * 2.0f * Mathf::PI;
            float cs = std::cos(phi), sn = std::sin(phi);
            AddVertex({p.radius * cs, p.y, p.radius * sn}, Vector3(p.normalRadial * cs, p.normalY, p.normalRadial * sn).normalized(),
                      {u, p.v});
        }
    }
    for (int k = 0; k + 1 < count; ++k)
        for (int j = 0; j < segments; ++j) {
            // a and b are neighbours on row k, c and d the ones on row k + 1. With 16 segments a
            // row has 17 vertices, so k = 0, j = 3 gives offsets 3, 4, 20 and 21.
            uint32_t a = first + uint32_t(k * columns + j), b = a + 1;
            uint32_t c = a + uint32_t(columns), d = c + 1;
            if (profile[k].radius > 0.0f) AddTriangleFacingNormals(a, c, b);          // skip slivers at a pole
            if (profile[k + 1].radius > 0.0f) AddTriangleFacingNormals(b, c, d);
        }
}

}  // namespace engine
