// Pitch lines. Distances are those of a full-size pitch (105 m long) scaled to this one's
// length; the areas are as wide as the goal plus their usual margins, kept inside the pitch.
#include "presentation/PitchMarkings.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "presentation/MeshShapes.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

constexpr float FullHalfLength = 52.5f;
constexpr float LineHeight = 0.02f;
constexpr float SpotRadius = 0.22f;

struct Scale {
    float s;
    float operator()(float metres) const { return metres * s; }
};

void Rectangle(engine::MeshBuilder& b, float x0, float z0, float x1, float z1) {
    MeshShapes::Stroke(b, {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}},
                       PitchMarkings::LineWidth, LineHeight);
}

// One end's markings; `side` is -1 or +1 for the goal at x = side * half.x.
void End(engine::MeshBuilder& b, engine::Vector2 half, float goalWidth, float side, Scale m) {
    const float line = side * half.x;
    const float boxHalf = std::min(goalWidth / 2 + m(16.5f), half.y - 2);
    const float smallHalf = std::min(goalWidth / 2 + m(5.5f), boxHalf - 2);
    Rectangle(b, line, -boxHalf, line - side * m(16.5f), boxHalf);
    Rectangle(b, line, -smallHalf, line - side * m(5.5f), smallHalf);
    const Vector3 spot(line - side * m(11), 0, 0);
    MeshShapes::Disc(b, {spot.x, LineHeight, 0}, SpotRadius, 12);
    // The arc is the part of the spot's circle outside the penalty area.
    const float reach = std::acos(std::clamp(m(5.5f) / m(9.15f), 0.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    const float toward = side > 0 ? 180.0f : 0.0f;  // from the spot toward the centre
    MeshShapes::Stroke(b, MeshShapes::Arc(spot, m(9.15f), toward - reach, toward + reach, 24), PitchMarkings::LineWidth,
                       LineHeight);
    for (float z : {-half.y, half.y}) {
        const float from = (side > 0 ? 90.0f : 0.0f) + (z > 0 ? (side > 0 ? 90.0f : -90.0f) : 0.0f);
        MeshShapes::Stroke(b, MeshShapes::Arc({line, 0, z}, m(1), from, from + 90, 6), PitchMarkings::LineWidth,
                           LineHeight);
    }
}

}  // namespace

std::shared_ptr<engine::Material> PitchMarkings::Paint() {
    auto paint = engine::Material::Create(engine::ShaderKind::Lit, {0.95f, 0.96f, 0.94f, 1});
    paint->name = "PitchLines";
    paint->depthOffset = 1;
    paint->strokeMinPixels = MinScreenWidth;
    return paint;
}

std::shared_ptr<engine::Mesh> PitchMarkings::Build(engine::Vector2 half, float goalWidth) {
    const Scale m{half.x / FullHalfLength};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "PitchLines";
    engine::MeshBuilder b(*mesh, false);
    Rectangle(b, -half.x, -half.y, half.x, half.y);
    MeshShapes::Stroke(b, {{0, 0, -half.y}, {0, 0, half.y}}, LineWidth, LineHeight);
    MeshShapes::Stroke(b, MeshShapes::Arc({0, 0, 0}, m(9.15f), 0, 360, 64), LineWidth, LineHeight);
    MeshShapes::Disc(b, {0, LineHeight, 0}, SpotRadius, 12);
    End(b, half, goalWidth, -1, m);
    End(b, half, goalWidth, +1, m);
    mesh->Apply();
    return mesh;
}

}  // namespace Varnel::Dorvalo
