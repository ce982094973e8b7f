// The one vertex layout every 3D draw uses, and how a mesh's vertex becomes one.
#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

struct Matrix4x4;
class Mesh;
struct NormalMatrix;

struct GlVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
    uint8_t skin[4];  // bone, material slot (skinned meshes only)

    // Vertex i of `mesh` as it is (missing arrays give an up normal, uv 0 and white).
    static GlVertex From(const Mesh& mesh, size_t i);
    // The same, moved into world space (normals by the normal matrix, left for the shader to
    // normalise).
    static GlVertex From(const Mesh& mesh, size_t i, const Matrix4x4& localToWorld, const NormalMatrix& normals);
    // Points the bound vertex array's attributes at a bound buffer of these.
    static void DescribeLayout();
};

}  // namespace engine
