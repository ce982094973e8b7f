// Appends vertices and faces to a mesh with the engine's winding (clockwise as seen from the
// front). Appending reuses the mesh's capacity, so rebuilding a dynamic mesh does not allocate.
#pragma once
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // withColors: also fill the colour array (else the mesh keeps it empty, meaning white).
    MeshBuilder(Mesh& mesh, bool withColors) : mesh_(mesh), colors_(withColors) {}

    uint32_t AddVertex(Vector3 p, Vector3 n, Vector2 uv, Color c = Color::white());
    const Mesh& mesh() const { return mesh_; }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners as seen from the front (bottom-left, top-left, top-right, bottom-right); the
    // texture rectangle uv0 (bottom-left) to uv1 (top-right) spans it.
    void AddQuad(Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br, Vector3 normal, Vector2 uv0 = {0, 0},
                 Vector2 uv1 = {1, 1}, Color c = Color::white());
    // A surface of revolution about Y: profile point k at radius[k], height[k] with the outward
    // normal (normalRadial[k], normalY[k]) in the profile plane; v runs 0..1 along the profile.
    struct ProfilePoint {
        float radius, y, normalRadial, normalY, v;
    };
    void AddRevolved(const ProfilePoint* profile, int count, int segments);

private:
    // Adds a, b, c wound so that the face looks the way its vertex normals do.
    void AddTriangleFacingNormals(uint32_t a, uint32_t b, uint32_t c);
    Mesh& mesh_;
    bool colors_;
};

}  // namespace engine
