// Primitive meshes made in code, centred on the origin, Y up, with normals and UVs.
#pragma once
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshFactory {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
    // In the X-Z plane facing +Y; subdivisions per side (>= 1); UVs 0..1 over the plane.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions = 1);
    // In the X-Y plane facing -Z (toward a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // Axis along Y, capped.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 12);
    // Total height includes both hemispheres; axis along Y.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16, int rings = 8);
};

}  // namespace engine
