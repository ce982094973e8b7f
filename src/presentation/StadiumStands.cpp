// Stands and crowd. Each stand is made once in its own frame (along X, rows climbing toward
// +Z, spectators facing -Z) and turned into place on its side of the pitch.
#include "presentation/StadiumStands.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/core/GameObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/MeshShapes.h"
#include "presentation/NearStandCutAway.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float SeatSpacing = 0.62f;
constexpr int NearRows = 7;
constexpr float RoofOverhang = 0.55f;  // share of the stand's depth the roof covers
const Color Concrete(0.55f, 0.55f, 0.57f, 1);
const Color Roof(0.32f, 0.34f, 0.38f, 1);
const Color Skins[] = {{0.93f, 0.76f, 0.62f, 1}, {0.8f, 0.6f, 0.45f, 1}, {0.62f, 0.44f, 0.3f, 1}, {0.42f, 0.29f, 0.2f, 1}};
const Color Clothes[] = {{0.15f, 0.15f, 0.18f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.3f, 0.35f, 0.5f, 1},
                         {0.55f, 0.2f, 0.2f, 1},   {0.2f, 0.4f, 0.25f, 1},   {0.7f, 0.6f, 0.3f, 1}};

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

float StepHeight(int row) { return StadiumStands::FrontHeight + float(row) * StadiumStands::RowRise; }
float StepDepth(int row) { return float(row) * StadiumStands::RowDepth; }

Color TierColour(const StadiumStands::Layout& layout, int row) {
    if (layout.tiers.empty()) return Concrete;
    const size_t tier = size_t(row) * layout.tiers.size() / size_t(layout.rows);
    return layout.tiers[tier];
}

// The terrace of one stand `length` long, with its wall, ends and (if asked) roof.
void Terrace(engine::MeshBuilder& b, const StadiumStands::Layout& layout, float length, bool roofed) {
    const float x = length / 2;
    const float depth = StepDepth(layout.rows), top = StepHeight(layout.rows);
    MeshShapes::Quad(b, {-x, 0, 0}, {-x, StepHeight(0), 0}, {x, StepHeight(0), 0}, {x, 0, 0}, Vector3::back(), Concrete);
    for (int row = 0; row < layout.rows; ++row) {
        const Color seat = TierColour(layout, row);
        const float y = StepHeight(row), z0 = StepDepth(row), z1 = StepDepth(row + 1);
        MeshShapes::Quad(b, {-x, y, z0}, {-x, y, z1}, {x, y, z1}, {x, y, z0}, Vector3::up(), seat);
        MeshShapes::Quad(b, {-x, y, z1}, {-x, y + StadiumStands::RowRise, z1}, {x, y + StadiumStands::RowRise, z1},
                         {x, y, z1}, Vector3::back(), Darker(seat, 0.7f));
    }
    // Ends: the stepped profile closed down to the ground, and the back wall.
    for (float s : {-1.0f, 1.0f})
        for (int row = 0; row < layout.rows; ++row)
            MeshShapes::Quad(b, {s * x, 0, StepDepth(row)}, {s * x, StepHeight(row), StepDepth(row)},
                             {s * x, StepHeight(row), StepDepth(row + 1)}, {s * x, 0, StepDepth(row + 1)},
                             {s, 0, 0}, Concrete);
    const float wall = top + (roofed ? 5.0f : 1.5f);
    MeshShapes::Box(b, {-x, 0, depth}, {x, wall, depth + 0.6f}, Darker(Concrete, 0.8f));
    if (!roofed) return;
    const float front = depth * (1 - RoofOverhang);
    MeshShapes::Box(b, {-x, wall - 0.4f, front}, {x, wall, depth + 0.6f}, Roof, true);
    for (float pillar = -x; pillar <= x; pillar += 24)
        MeshShapes::Box(b, {pillar - 0.2f, StepHeight(int(float(layout.rows) * (1 - RoofOverhang))), front + 0.5f},
                        {pillar + 0.2f, wall, front + 0.9f}, Darker(Concrete, 0.9f));
}

// One spectator: a torso and a head facing the pitch, leaning back a little so the cameras
// above see them too. Two quads: a crowd of thousands costs few triangles.
void Spectator(engine::MeshBuilder& b, Vector3 at, float scale, Color shirt, Color skin) {
    const float w = 0.21f * scale, h = 0.5f * scale, head = 0.1f * scale;
    const Vector3 facing = Vector3(0, 0.35f, -1).normalized();
    MeshShapes::Quad(b, at + Vector3(-w, 0, 0), at + Vector3(-w, h, 0.15f), at + Vector3(w, h, 0.15f),
                     at + Vector3(w, 0, 0), facing, shirt);
    const Vector3 neck = at + Vector3(0, h, 0.17f);
    MeshShapes::Quad(b, neck + Vector3(-head, 0.02f, 0), neck + Vector3(-head, 0.24f * scale, 0),
                     neck + Vector3(head, 0.24f * scale, 0), neck + Vector3(head, 0.02f, 0), facing, skin);
}

void Crowd(engine::MeshBuilder& b, const StadiumStands::Layout& layout, float length, std::minstd_rand& draw) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int seats = int(length / SeatSpacing);
    for (int row = 0; row < layout.rows; ++row)
        for (int seat = 0; seat < seats; ++seat) {
            if (unit(draw) > layout.crowdDensity) continue;
            const float x = -length / 2 + (float(seat) + 0.5f + 0.3f * (unit(draw) - 0.5f)) * SeatSpacing;
            const float pick = unit(draw);
            Color shirt = Clothes[size_t(unit(draw) * 5.99f)];
            if (!layout.supporters.empty() && pick < 0.65f)
                shirt = layout.supporters[size_t(pick / 0.65f * float(layout.supporters.size())) % layout.supporters.size()];
            const Color skin = Skins[size_t(unit(draw) * 3.99f)];
            const float scale = 0.9f + 0.2f * unit(draw);
            const float shade = 0.8f + 0.3f * unit(draw);
            Spectator(b, {x, StepHeight(row), StepDepth(row) + 0.3f}, scale, Darker(shirt, shade), skin);
        }
}

engine::GameObject* Show(const char* name, const engine::Mesh& mesh, const engine::Matrix4x4& place,
                         const std::shared_ptr<engine::Material>& material) {
    auto placed = engine::MeshCombiner::Combine({{&mesh, place, Color::white()}});
    placed->name = name;
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshFilter>(std::move(placed));
    object->AddComponent<engine::MeshRenderer>(material);
    return object;
}

}  // namespace

void StadiumStands::Build(const Layout& layout) {
    const float front = layout.frontDistance, back = BackDistance(layout);
    // The long stands reach past the corners to meet the end stands' backs.
    const float longLength = 2 * (layout.half.x + back), endLength = 2 * (layout.half.y + front);
    struct Placement {
        float length;
        engine::Matrix4x4 place;
        bool roofed;
        int rows;
        bool near;  // on the cameras' side
    };
    // The near stand is low and open: the match cameras look over it.
    const Placement sides[4] = {
        {longLength, engine::Matrix4x4::TRS({0, 0, layout.half.y + front}, {}, Vector3::one()), true, layout.rows, false},
        {longLength, engine::Matrix4x4::TRS({0, 0, -layout.half.y - front}, engine::Quaternion::Euler(0, 180, 0), Vector3::one()),
         false, NearRows, true},
        {endLength, engine::Matrix4x4::TRS({layout.half.x + front, 0, 0}, engine::Quaternion::Euler(0, 90, 0), Vector3::one()),
         false, layout.rows, false},
        {endLength, engine::Matrix4x4::TRS({-layout.half.x - front, 0, 0}, engine::Quaternion::Euler(0, -90, 0), Vector3::one()),
         false, layout.rows, false},
    };
    auto material = engine::Material::Create(engine::ShaderKind::Lit);
    material->name = "Stands";
    material->doubleSided = true;  // cameras behind a stand see the crowd's backs
    std::minstd_rand draw(layout.seed ? layout.seed : 1);
    for (const Placement& side : sides) {
        // The crowd goes first in the one draw, so the steps behind it fail the depth test.
        engine::Mesh stand;
        engine::MeshBuilder builder(stand, true);
        Layout rows = layout;
        rows.rows = std::min(side.rows, layout.rows);
        Crowd(builder, rows, side.length, draw);
        Terrace(builder, rows, side.length, side.roofed);
        engine::GameObject* shown = Show("Stand", stand, side.place, material);
        if (side.near) shown->AddComponent<NearStandCutAway>()->FrontZ = -layout.half.y - front;
    }
}

}  // namespace Varnel::Dorvalo
