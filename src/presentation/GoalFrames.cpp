// Goal frames and nets for both ends.
#include "presentation/GoalFrames.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/LookTextures.h"
#include "presentation/MeshShapes.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// Builds both goals from one set of measurements: for each side, Frame appends scaled cylinders to
// a shared frame mesh and Net adds textured quads to a shared net mesh, and Show then turns each
// mesh into one scene object. The side factor, -1 or 1, mirrors x, so both ends come from the same
// formulas. Frame and Net derive z and top alike, which keeps the cords on the bars; change them
// together.
constexpr float NetCell = 0.2f;  // metres per cord square
constexpr float BackBarRadius = 0.04f;

void Bar(engine::Mesh& into, const engine::Mesh& cylinder, Vector3 from, Vector3 to, float radius, engine::Color tint) {
    const Vector3 along = to - from;
    // The cylinder has unit radius and unit length along Y: scaling gives the bar its size, the
    // rotation turns up onto the bar's direction, and the midpoint places it.
    const Matrix4x4 place = Matrix4x4::TRS((from + to) * 0.5f, Quaternion::FromToRotation(Vector3::up(), along),
                                           {radius, along.magnitude(), radius});
    engine::MeshCombiner::Append(into, {&cylinder, place, tint});
}

void Frame(engine::Mesh& into, const GoalFrames::Geometry& g, float side) {
    static const auto cylinder = engine::MeshFactory::Cylinder(1, 1, 12);
    // Centre lines lie one radius outside the opening, so the posts' inner faces keep it clear:
    // with the defaults x is 50.12, z 7.12 and top 3.92.
    const float x = side * (g.line + g.postRadius), back = side * (g.line + g.depth);
    const float z = g.width / 2 + g.postRadius, top = g.height + g.postRadius;
    const engine::Color white(0.96f, 0.96f, 0.96f, 1), grey(0.55f, 0.56f, 0.6f, 1);
    for (float s : {-1.0f, 1.0f}) {
        Bar(into, *cylinder, {x, 0, s * z}, {x, top + g.postRadius, s * z}, g.postRadius, white);
        Bar(into, *cylinder, {x, top, s * z}, {back, top, s * z}, BackBarRadius, grey);
        Bar(into, *cylinder, {back, 0, s * z}, {back, top, s * z}, BackBarRadius, grey);
    }
    Bar(into, *cylinder, {x, top, -z - g.postRadius}, {x, top, z + g.postRadius}, g.postRadius, white);
    Bar(into, *cylinder, {back, top, -z}, {back, top, z}, BackBarRadius, grey);
    // Its centre is 0.02 up, less than the 0.04 radius, so the bar sits partly in the ground.
    Bar(into, *cylinder, {back, 0.02f, -z}, {back, 0.02f, z}, BackBarRadius, grey);
}

// Cord grids on the back, the sides and the roof; the texture repeats once per cell.
void Net(engine::MeshBuilder& b, const GoalFrames::Geometry& g, float side) {
    const float x0 = side * g.line, x1 = side * (g.line + g.depth);
    const float z = g.width / 2 + g.postRadius, top = g.height + g.postRadius;
    // Texture repeats, not metres: the defaults give 71.2 across, 19.6 up and 12.5 deep, so the
    // cords stay square on each panel.
    const float across = 2 * z / NetCell, up = top / NetCell, deep = g.depth / NetCell;
    const Vector3 inward(-side, 0, 0);
    MeshShapes::Quad(b, {x1, 0, -z}, {x1, top, -z}, {x1, top, z}, {x1, 0, z}, inward, engine::Color::white(), {0, 0},
                     {across, up});
    for (float s : {-1.0f, 1.0f})
        MeshShapes::Quad(b, {x0, 0, s * z}, {x0, top, s * z}, {x1, top, s * z}, {x1, 0, s * z}, {0, 0, -s},
                         engine::Color::white(), {0, 0}, {deep, up});
    MeshShapes::Quad(b, {x0, top, -z}, {x1, top, -z}, {x1, top, z}, {x0, top, z}, Vector3::down(),
                     engine::Color::white(), {0, 0}, {deep, across});
}

engine::GameObject* Show(const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> m) {
    mesh->Apply();
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshFilter>(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>(std::move(m));
    return object;
}

}  // namespace

void GoalFrames::Build(const Geometry& goal) {
    auto frames = std::make_shared<engine::Mesh>();
    frames->name = "GoalFrames";
    auto nets = std::make_shared<engine::Mesh>();
    nets->name = "GoalNets";
    engine::MeshBuilder netBuilder(*nets, false);
    for (float side : {-1.0f, 1.0f}) {
        Frame(*frames, goal, side);
        Net(netBuilder, goal, side);
    }
    Show("GoalFrames", frames, engine::Material::Create(engine::ShaderKind::Lit));
    auto netMaterial = engine::Material::Create(engine::ShaderKind::Transparent);
    netMaterial->name = "Net";
    netMaterial->mainTexture = LookTextures::Net();
    // The net is a single sheet whose normals point into the goal; it must also show from behind
    // and outside.
    netMaterial->doubleSided = true;
    Show("GoalNets", nets, netMaterial);
}

}  // namespace Varnel::Dorvalo
