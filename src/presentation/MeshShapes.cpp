// Stadium mesh shapes.
#include "presentation/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo {

using engine::Vector3;

void MeshShapes::Quad(engine::MeshBuilder& b, Vector3 a, Vector3 bCorner, Vector3 c, Vector3 d, Vector3 normal,
                      engine::Color color, engine::Vector2 uv0, engine::Vector2 uv1) {
    // MeshBuilder's quad faces along Cross(tl - bl, tr - bl); walk the corners the other way
    // round when that is not the normal asked for.
    if (Vector3::Dot(Vector3::Cross(bCorner - a, c - a), normal) >= 0)
        b.AddQuad(a, bCorner, c, d, normal, uv0, uv1, color);
    else
        b.AddQuad(d, c, bCorner, a, normal, {uv1.x, uv0.y}, {uv0.x, uv1.y}, color);
}

void MeshShapes::Box(engine::MeshBuilder& b, Vector3 lo, Vector3 hi, engine::Color color, bool bottom) {
    const auto p = [&](int x, int y, int z) { return Vector3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z); };
    Quad(b, p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0), Vector3::back(), color);
    Quad(b, p(0, 0, 1), p(0, 1, 1), p(1, 1, 1), p(1, 0, 1), Vector3::forward(), color);
    Quad(b, p(0, 0, 0), p(0, 1, 0), p(0, 1, 1), p(0, 0, 1), Vector3::left(), color);
    Quad(b, p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1), Vector3::right(), color);
    Quad(b, p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0), Vector3::up(), color);
    if (bottom) Quad(b, p(0, 0, 0), p(0, 0, 1), p(1, 0, 1), p(1, 0, 0), Vector3::down(), color);
}

namespace {

constexpr float StrokePieceLength = 6.0f;

// Wound to face up.
void UpwardTriangle(engine::MeshBuilder& b, uint32_t i, uint32_t j, uint32_t k) {
    const std::vector<Vector3>& v = b.mesh().vertices;
    if (Vector3::Dot(Vector3::Cross(v[j] - v[i], v[k] - v[i]), Vector3::up()) >= 0)
        b.AddTriangle(i, j, k);
    else
        b.AddTriangle(i, k, j);
}

}  // namespace

void MeshShapes::Stroke(engine::MeshBuilder& b, const std::vector<Vector3>& points, float width, float y) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 p0 = points[i], p1 = points[i + 1];
        p0.y = p1.y = y;
        const Vector3 along = (p1 - p0).normalized();
        const Vector3 side = Vector3::Cross(Vector3::up(), along) * (width / 2);
        const engine::Vector2 out(side.x, side.z);
        // Segments overlap by half a width so joints and corners close.
        const Vector3 reach = along * (width / 2);
        const Vector3 from = p0 - reach, to = p1 + reach;
        // In pieces of a few metres that share their edges: a renderer that widens a far stroke
        // works it out at each vertex, and a long piece would be widened as its ends need.
        const int pieces = std::max(1, int(std::ceil((to - from).magnitude() / StrokePieceLength)));
        uint32_t last = b.AddVertex(from - side, Vector3::up(), -out);
        b.AddVertex(from + side, Vector3::up(), out);
        for (int k = 1; k <= pieces; ++k) {
            const Vector3 at = Vector3::Lerp(from, to, float(k) / float(pieces));
            const uint32_t next = b.AddVertex(at - side, Vector3::up(), -out);
            b.AddVertex(at + side, Vector3::up(), out);
            UpwardTriangle(b, last, last + 1, next + 1);
            UpwardTriangle(b, last, next + 1, next);
            last = next;
        }
    }
}

std::vector<Vector3> MeshShapes::Arc(Vector3 centre, float radius, float fromDeg, float toDeg, int segments) {
    std::vector<Vector3> points;
    for (int i = 0; i <= segments; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(segments)) * engine::Mathf::Deg2Rad;
        points.push_back(centre + Vector3(radius * std::cos(a), 0, radius * std::sin(a)));
    }
    return points;
}

void MeshShapes::Disc(engine::MeshBuilder& b, Vector3 centre, float radius, int segments) {
    const uint32_t mid = b.AddVertex(centre, Vector3::up(), {0, 0});
    const std::vector<Vector3> rim = Arc(centre, radius, 0, 360, segments);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        const uint32_t a = b.AddVertex(rim[i], Vector3::up(), {0, 0});
        UpwardTriangle(b, mid, a, b.AddVertex(rim[i + 1], Vector3::up(), {0, 0}));
    }
}

}  // namespace Varnel::Dorvalo
