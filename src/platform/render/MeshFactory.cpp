// Primitive meshes.
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

// Builds each primitive through MeshBuilder without a colour array, then names it and calls Apply
// so that bounds and edge length are ready. Flat shapes are made of quads, round ones by revolving
// a profile about Y. A sphere is a capsule with no straight part, so changes to Capsule affect
// both.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->Apply();
    return mesh;
}

// One face of an axis-aligned box: outward normal n, the face's up v, half-sizes along them.
void AddBoxFace(MeshBuilder& b, Vector3 n, Vector3 v, Vector3 half) {
    Vector3 u = Vector3::Cross(v, -n);  // right as seen from outside
    // The absolute value keeps the size positive for negative axes. For the left face n * along(n)
    // is then (-half.x, 0, 0); a signed size would put the face on the right side.
    auto along = [&](Vector3 axis) { return std::fabs(Vector3::Dot(axis, half)); };
    Vector3 c = n * along(n), du = u * along(u), dv = v * along(v);
    b.AddQuad(c - du - dv, c - du + dv, c + du + dv, c + du - dv, n);
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh, false);
    Vector3 half = size * 0.5f;
    AddBoxFace(b, Vector3::right(), Vector3::up(), half);
    AddBoxFace(b, Vector3::left(), Vector3::up(), half);
    AddBoxFace(b, Vector3::forward(), Vector3::up(), half);
    AddBoxFace(b, Vector3::back(), Vector3::up(), half);
    // The top and bottom need a horizontal up axis, since Vector3::up() would be parallel to the
    // normal and make the cross product zero.
    AddBoxFace(b, Vector3::up(), Vector3::forward(), half);
    AddBoxFace(b, Vector3::down(), Vector3::back(), half);
    return Finish(mesh, "Box");
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth, int subdivisions) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh, false);
    // At least one cell, which also keeps the divisions by n from dividing by zero.
    const int n = std::max(subdivisions, 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Each cell has its own four vertices: n = 4 gives 64 vertices and 32 triangles.
            // Neighbours compute their common edge from the same fraction, so no gap opens between
            // them.
            float u0 = float(i) / n, u1 = float(i + 1) / n, v0 = float(j) / n, v1 = float(j + 1) / n;
            float x0 = (u0 - 0.5f) * width, x1 = (u1 - 0.5f) * width;
            float z0 = (v0 - 0.5f) * depth, z1 = (v1 - 0.5f) * depth;
            // Seen from above: +X to the right, +Z up the view.
            b.AddQuad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, Vector3::up(), {u0, v0}, {u1, v1});
        }
    return Finish(mesh, "Plane");
}

std::shared_ptr<Mesh> MeshFactory::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh, false);
    float hx = width * 0.5f, hy = height * 0.5f;
    b.AddQuad({-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, Vector3::back());
    return Finish(mesh, "Quad");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh, false);
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Side and caps are separate profiles with their own rim vertices, because the normal turns
    // sharply at the rim and shared vertices would shade it as rounded.
    const MeshBuilder::ProfilePoint side[] = {{radius, -h, 1, 0, 0}, {radius, h, 1, 0, 1}};
    // The point of radius 0 closes the cap at the axis, leaving one triangle per segment.
    const MeshBuilder::ProfilePoint top[] = {{radius, h, 0, 1, 0}, {0, h, 0, 1, 1}};
    const MeshBuilder::ProfilePoint bottom[] = {{0, -h, 0, -1, 0}, {radius, -h, 0, -1, 1}};
    b.AddRevolved(side, 2, segments);
    b.AddRevolved(top, 2, segments);
    b.AddRevolved(bottom, 2, segments);
    return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    return Capsule(radius, 2.0f * radius, segments, std::max(rings, 2));
}

std::shared_ptr<Mesh> MeshFactory::Capsule(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh, false);
    segments = std::max(segments, 3);
    // Integer division rounds an odd count down: 7 rings give 3 per hemisphere.
    const int half = std::max(rings / 2, 1);  // rings per hemisphere
    // Half the length between the hemispheres. A height below the diameter is clamped to 0 and
    // gives a sphere.
    const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    const float total = 2.0f * straight + 2.0f * radius;
    std::vector<MeshBuilder::ProfilePoint> profile;
    // Bottom pole up to the equator, then (after the straight part) the equator to the top pole.
    for (int hemi = 0; hemi < 2; ++hemi)
        for (int k = 0; k <= half; ++k) {
            // The second equator row would coincide with the first and add a band of triangles
            // without area.
            if (hemi == 1 && k == 0 && straight == 0.0f) continue;  // a sphere has no straight part
            float theta = (float(k) / half + float(hemi)) * 0.5f * Mathf::PI;  // 0 at the bottom pole
            float centre = hemi == 0 ? -straight : straight;
            float y = centre - radius * std::cos(theta);
            float r = radius * std::sin(theta);
            // The computed sine is only near zero here, while AddRevolved tests the radius against
            // 0 to find the pole.
            if (k == half && hemi == 1) r = 0.0f;  // exact pole
            // v follows height: radius 0.5 and height 2 put the equators at y = -0.5 and 0.5, so v
            // is 0.25 and 0.75.
            profile.push_back({r, y, std::sin(theta), -std::cos(theta), (y + total * 0.5f) / total});
        }
    b.AddRevolved(profile.data(), int(profile.size()), segments);
    return Finish(mesh, straight > 0.0f ? "Capsule" : "Sphere");
}

}  // namespace engine
