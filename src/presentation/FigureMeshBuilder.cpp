// Low-poly body parts for the figure builder.
#include "presentation/FigureMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

// Angle 0 is in front (+z) and grows towards +x; the point stays at the height of the centre.
Vector3 Ring(Vector3 centre, engine::Vector2 radii, float angle) {
    return centre + Vector3(radii.x * std::sin(angle), 0, radii.y * std::cos(angle));
}

}  // namespace

// The choice holds for all later parts until the next call. Vertices take the bone and the colour,
// triangles take the slot.
void FigureMeshBuilder::Use(engine::HumanBone bone, Slot slot, engine::Color color) {
    bone_ = bone;
    slot_ = slot;
    color_ = color;
}

// Whole-number division rounds down: 12 sides become 8, while 5 would give 3 and is held at 4.
int FigureMeshBuilder::Sides(int sides) const { return coarse_ ? std::max(4, sides * 2 / 3) : sides; }
// Rounds up: 5 rings become 3, and both 4 and 3 become 2.
int FigureMeshBuilder::Rings(int rings) const { return coarse_ ? std::max(2, (rings + 1) / 2) : rings; }

// The four lists grow together, so one index means the same vertex in each; adding to one alone
// would shift the bones and colours of all later vertices.
uint32_t FigureMeshBuilder::Vertex(Vector3 p, Vector3 n) {
    positions_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(color_);
    bones_.push_back(uint8_t(bone_));
    return uint32_t(positions_.size() - 1);
}

// Compares the winding's own normal with `outward` and swaps b and c if they disagree, so callers
// may pass corners in either order. `outward` needs only the right side, not unit length.
void FigureMeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    const Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    std::vector<uint32_t>& list = indices_[size_t(slot_)];
    list.push_back(a);
    if (Vector3::Dot(face, outward) >= 0) {
        list.push_back(b);
        list.push_back(c);
    } else {
        list.push_back(c);
        list.push_back(b);
    }
}

// The corners must go around the quad in order, since it is split along a-c. It gets four vertices
// of its own, so neighbouring faces share no normals and edges stay sharp.
void FigureMeshBuilder::FlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    Vector3 n = Vector3::Cross(b - a, d - a);
    // If a coincides with b or d, the first cross product vanishes; the triangle b, c, d still
    // gives the direction.
    if (n.sqrMagnitude() < 1e-12f) n = Vector3::Cross(c - b, d - b);
    n = n.normalized();
    if (Vector3::Dot(n, outward) < 0) n = -n;
    const uint32_t i0 = Vertex(a, n), i1 = Vertex(b, n), i2 = Vertex(c, n), i3 = Vertex(d, n);
    Triangle(i0, i1, i2, n);
    Triangle(i0, i2, i3, n);
}

void FigureMeshBuilder::Prism(Vector3 bottomCentre, float topY, engine::Vector2 bottomRadii, engine::Vector2 topRadii,
                              int sides) {
    sides = Sides(sides);
    const Vector3 topCentre(bottomCentre.x, topY, bottomCentre.z);
    const float step = 2 * engine::Mathf::PI / float(sides);
    // With 8 sides a step is 45 degrees, so the first face spans -22.5 to 22.5 and looks along +z.
    const float half = step / 2;  // faces, not edges, look forward
    for (int i = 0; i < sides; ++i) {
        const float a0 = float(i) * step - half, a1 = a0 + step;
        const Vector3 b0 = Ring(bottomCentre, bottomRadii, a0), b1 = Ring(bottomCentre, bottomRadii, a1);
        const Vector3 t0 = Ring(topCentre, topRadii, a0), t1 = Ring(topCentre, topRadii, a1);
        // From the middle of the axis to the middle of the face; the heights cancel, so it points
        // sideways even when the prism tapers.
        const Vector3 outward = (b0 + b1 + t0 + t1) * 0.25f - (bottomCentre + topCentre) * 0.5f;
        FlatQuad(b0, t0, t1, b1, outward);
    }
    // The caps get new vertices with vertical normals; sharing those of the sides would spoil the
    // shading at the rim.
    for (int end = 0; end < 2; ++end) {
        const Vector3 centre = end ? topCentre : bottomCentre;
        const engine::Vector2 radii = end ? topRadii : bottomRadii;
        const Vector3 n = end ? Vector3::up() : Vector3::down();
        const uint32_t mid = Vertex(centre, n);
        uint32_t first = 0, previous = 0;
        for (int i = 0; i <= sides; ++i) {
            // The last step reuses the first rim vertex to close the fan: 8 sides take 8 rim
            // vertices and one in the middle.
            const uint32_t v = i < sides ? Vertex(Ring(centre, radii, float(i) * step - half), n) : first;
            if (i == 0) first = v;
            if (i > 0) Triangle(mid, previous, v, n);
            previous = v;
        }
    }
}

void FigureMeshBuilder::Box(Vector3 centre, Vector3 size, engine::Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    // The arguments are signs, 1 or -1, that pick a corner; turning happens before the centre is
    // added, so the box spins in place.
    const auto corner = [&](float x, float y, float z) { return centre + rotation * Vector3(x * h.x, y * h.y, z * h.z); };
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    // Each face: its outward axis and the four corners around it.
    FlatQuad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), axes[0]);
    FlatQuad(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1), -axes[0]);
    FlatQuad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), axes[1]);
    FlatQuad(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), -axes[1]);
    FlatQuad(corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, -1, 1), axes[2]);
    FlatQuad(corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1), -axes[2]);
}

void FigureMeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, int segments, int rings) {
    // With both edges at latitude -90 the dome runs down to the lower pole and closes.
    Dome(centre, radii, -90, -90, segments, rings);
}

void FigureMeshBuilder::Dome(Vector3 centre, Vector3 radii, float frontLatitude, float backLatitude, int segments,
                             int rings) {
    segments = Sides(segments);
    rings = Rings(rings);
    // Parts already built stay in the lists, so this part's indices count from here.
    const uint32_t start = uint32_t(positions_.size());
    // One column more than there are segments: the last repeats the first's place, so s + 1 needs
    // no wrapping.
    for (int s = 0; s <= segments; ++s) {
        const float az = 2 * engine::Mathf::PI * float(s) / float(segments);
        // 1 in front, 0.5 at the sides, 0 behind. A hair line of 28 in front and -15 behind thus
        // passes the sides at 6.5.
        const float frontness = (std::cos(az) + 1) * 0.5f;
        const float bottom = (backLatitude + (frontLatitude - backLatitude) * frontness) * engine::Mathf::Deg2Rad;
        for (int r = 0; r <= rings; ++r) {
            // Ring 0 is the top and the last ring the edge: down to latitude 30 in 4 rings gives
            // 90, 75, 60, 45, 30.
            const float lat = engine::Mathf::PI / 2 - (engine::Mathf::PI / 2 - bottom) * float(r) / float(rings);
            const Vector3 unit(std::cos(lat) * std::sin(az), std::sin(lat), std::cos(lat) * std::cos(az));
            // Dividing by the radii gives the true normal of an ellipsoid; the direction from the
            // centre is right only for a sphere.
            const Vector3 n = Vector3(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z).normalized();
            Vertex(centre + Vector3::Scale(unit, radii), n);
        }
    }
    const auto at = [&](int s, int r) { return start + uint32_t(s * (rings + 1) + r); };
    for (int s = 0; s < segments; ++s) {
        for (int r = 0; r < rings; ++r) {
            const uint32_t a = at(s, r), b = at(s + 1, r), c = at(s + 1, r + 1), d = at(s, r + 1);
            const Vector3 outward = normals_[a] + normals_[c];
            if (r > 0) Triangle(a, b, c, outward);  // the top ring meets in one point
            Triangle(a, c, d, outward);
        }
    }
}

void FigureMeshBuilder::Spike(Vector3 base, Vector3 tip, float baseHalf) {
    const Vector3 axis = (tip - base).normalized();
    Vector3 side = Vector3::Cross(axis, Vector3::forward());
    // A spike along z makes the cross product vanish, so another axis stands in.
    if (side.sqrMagnitude() < 1e-6f) side = Vector3::right();
    side = side.normalized() * baseHalf;
    const Vector3 other = Vector3::Cross(axis, side).normalized() * baseHalf;
    const Vector3 corners[4] = {base + side + other, base - side + other, base - side - other, base + side - other};
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % 4];
        const Vector3 n = Vector3::Cross(b - a, tip - a).normalized();
        const Vector3 outward = (a + b) * 0.5f - base;
        const Vector3 facing = Vector3::Dot(n, outward) < 0 ? -n : n;
        // The Vertex calls may run in any order, as C++ leaves it open; each index still belongs
        // to its own corner.
        Triangle(Vertex(a, facing), Vertex(b, facing), Vertex(tip, facing), facing);
    }
}

// Copies the lists and leaves the builder as it was, so a second call yields another body with the
// same parts.
std::shared_ptr<engine::SkinnedBody> FigureMeshBuilder::Finish() {
    auto body = std::make_shared<engine::SkinnedBody>();
    engine::Mesh& mesh = body->mesh;
    mesh.name = "Figure";
    mesh.vertices = positions_;
    mesh.normals = normals_;
    mesh.colors = colors_;
    mesh.uv.assign(positions_.size(), engine::Vector2(0, 0));
    for (const std::vector<uint32_t>& slot : indices_) {
        // The start must be read before the slot's indices are appended. An empty slot still gets
        // its entry, so sub-mesh numbers match Slot and the materials line up.
        mesh.subMeshes.push_back({uint32_t(mesh.indices.size()), uint32_t(slot.size())});
        mesh.indices.insert(mesh.indices.end(), slot.begin(), slot.end());
    }
    mesh.Apply();
    body->vertexBones = bones_;
    return body;
}

}  // namespace Varnel::Dorvalo
