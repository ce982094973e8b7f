// Board panels: each side is cut into panels about 8 m long, sponsors in turn round the ground.
#include "presentation/AdBoards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/LookTextures.h"
#include "presentation/MeshShapes.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

// Lays thin upright boards round a rectangle and hangs them on one new GameObject. Build describes
// the four sides, Panels cuts each into equal quads for a shared mesh, and one texture supplies
// the lettering. A name's position in this list links the two: it picks the panel's strip of the
// texture, so the same list must feed both the v coordinates and LookTextures::Boards.
const std::vector<std::string> kSponsors{
    "KAVEH COLA", "ORBIX", "NORDA AIR", "SIMORGH TEL", "TALA MOTORS", "ZEFIR",
    "PARSI BANK", "ARAS FOODS", "BLUE GULF", "MEHRAN OIL", "VEXO BET", "LUMA TV",
};
constexpr float PanelLength = 8;
constexpr float Thickness = 0.3f;

struct Side {
    Vector3 start, along, facing;  // `along` runs left to right as seen from the pitch
    float length;
};

// A side 113 m long gives round(14.125) = 14 panels of about 8.07 m, which fill it with no gap;
// the minimum of one keeps a very short side from dividing by zero. `sponsor` is the caller's
// counter and runs on, so after those 14 the next side starts at name 14 % 12 = 2.
void Panels(engine::MeshBuilder& b, const Side& side, float height, int& sponsor) {
    const int count = std::max(1, int(std::round(side.length / PanelLength)));
    const float step = side.length / float(count), rows = float(kSponsors.size());
    const Vector3 up(0, height, 0), front = side.facing * (Thickness / 2);
    for (int i = 0; i < count; ++i, ++sponsor) {
        const int k = sponsor % int(kSponsors.size());
        const Vector3 p0 = side.start + side.along * (step * float(i)), p1 = p0 + side.along * step;
        const float v0 = float(k) / rows, v1 = float(k + 1) / rows;
        MeshShapes::Quad(b, p0 + front, p0 + front + up, p1 + front + up, p1 + front, side.facing, engine::Color::white(),
                         {0, v0}, {1, v1});
        // Back and top take the panel's dark edge colour.
        const engine::Vector2 edge(0.5f, v0 + 0.5f / (rows * LookTextures::BoardPanelHeight));
        // The corners start from p1 here because left and right swap when the board is seen from
        // behind.
        MeshShapes::Quad(b, p1 - front, p1 - front + up, p0 - front + up, p0 - front, -side.facing,
                         engine::Color(0.6f, 0.6f, 0.6f, 1), edge, edge);
        MeshShapes::Quad(b, p0 - front + up, p0 + front + up, p1 + front + up, p1 - front + up, Vector3::up(),
                         engine::Color::white(), edge, edge);
    }
}

}  // namespace

void AdBoards::Build(engine::Vector2 half, float distance, float height, const std::vector<engine::Color>& colours) {
    const float x = half.x + distance, z = half.y + distance;
    // Each start is the side's left end and `facing` points inward, toward the pitch; `along` run
    // the other way would mirror the lettering.
    const Side sides[4] = {
        {{-x, 0, z}, Vector3::right(), Vector3::back(), 2 * x},     // far side, seen looking +Z
        {{x, 0, -z}, Vector3::left(), Vector3::forward(), 2 * x},   // near side
        {{x, 0, z}, Vector3::back(), Vector3::left(), 2 * z},       // behind the goal at +x
        {{-x, 0, -z}, Vector3::forward(), Vector3::right(), 2 * z}, // behind the goal at -x
    };
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "AdBoards";
    engine::MeshBuilder b(*mesh, true);
    int sponsor = 0;
    for (const Side& side : sides) Panels(b, side, height, sponsor);
    mesh->Apply();
    std::vector<engine::Color> backgrounds;
    // Fewer colours than names repeat in turn; the empty check also keeps the modulo from dividing
    // by zero.
    for (size_t i = 0; i < kSponsors.size(); ++i) backgrounds.push_back(colours.empty() ? engine::Color(0.1f, 0.2f, 0.6f, 1) : colours[i % colours.size()]);
    auto material = engine::Material::Create(engine::ShaderKind::Unlit);
    material->name = "AdBoards";
    material->mainTexture = LookTextures::Boards(kSponsors, backgrounds);
    engine::GameObject* boards = engine::GameObject::Create("AdBoardPanels");
    boards->AddComponent<engine::MeshFilter>(mesh);
    boards->AddComponent<engine::MeshRenderer>(material);
}

}  // namespace Varnel::Dorvalo
