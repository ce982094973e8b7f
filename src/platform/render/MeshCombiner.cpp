// Static batching: bake transforms and tints into one mesh.
#include "platform/render/MeshCombiner.h"

#include "platform/render/NormalMatrix.h"

namespace engine {
namespace {
// Bakes each instance's transform and tint into vertices, then appends its triangles with shifted
// indices. Combine sizes the arrays first, runs Append per instance and calls Apply once at the
// end. Code that uses Append directly has to call Apply itself when the last piece is in.
float Determinant3(const Matrix4x4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}
}  // namespace

void MeshCombiner::Append(Mesh& into, const Instance& instance) {
    if (!instance.mesh) return;
    const Mesh& src = *instance.mesh;
    // Source indices count from zero, so they are shifted by the vertices already present: index 2
    // becomes 102 after 100 vertices.
    const uint32_t base = uint32_t(into.vertices.size());
    // Normals need the inverse transpose; the plain transform would tilt them off the surface
    // under uneven scale.
    const NormalMatrix normalMatrix = NormalMatrix::Of(instance.transform);
    // Keep the arrays parallel even when earlier pieces left some empty.
    into.normals.resize(base, Vector3::up());
    into.uv.resize(base);
    into.colors.resize(base, Color::white());
    for (size_t i = 0; i < src.vertices.size(); ++i) {
        into.vertices.push_back(instance.transform.MultiplyPoint3x4(src.vertices[i]));
        into.normals.push_back(i < src.normals.size() ? (normalMatrix * src.normals[i]).normalized() : Vector3::up());
        into.uv.push_back(i < src.uv.size() ? src.uv[i] : Vector2());
        into.colors.push_back((i < src.colors.size() ? src.colors[i] : Color::white()) * instance.tint);
    }
    // A mirroring transform turns the faces inside out; swap two corners to keep them outward.
    const bool mirrored = Determinant3(instance.transform) < 0.0f;
    for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
        uint32_t a = src.indices[i] + base, b = src.indices[i + 1] + base, c = src.indices[i + 2] + base;
        into.indices.push_back(a);
        // A scale of (-1, 1, 1) has determinant -1, so (a, b, c) is stored as (a, c, b).
        into.indices.push_back(mirrored ? c : b);
        into.indices.push_back(mirrored ? b : c);
    }
}

std::shared_ptr<Mesh> MeshCombiner::Combine(const std::vector<Instance>& instances) {
    auto mesh = std::make_shared<Mesh>();
    size_t vertexTotal = 0, indexTotal = 0;
    // Instances without a mesh add nothing here, just as Append ignores them.
    for (const Instance& i : instances)
        if (i.mesh) {
            vertexTotal += i.mesh->vertices.size();
            indexTotal += i.mesh->indices.size();
        }
    mesh->Reserve(vertexTotal, indexTotal);
    for (const Instance& i : instances) Append(*mesh, i);
    mesh->name = "Combined";
    mesh->Apply();
    return mesh;
}

}  // namespace engine
