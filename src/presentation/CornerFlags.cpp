// Corner flags: poles and cloth baked into one mesh; the cloth is seen from both sides.
#include "presentation/CornerFlags.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/MeshShapes.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Vector3;

constexpr float PoleHeight = 1.6f, PoleRadius = 0.025f;
constexpr float ClothWidth = 0.45f, ClothHeight = 0.32f;

}  // namespace

// The y of `half` runs along world z. Each sign pair gives one corner: with half (50, 30), sx = -1
// and sz = 1 put the foot at (-50, 0, 30). Nothing is returned or remembered, so every call
// creates another set of flags.
void CornerFlags::Build(engine::Vector2 half, engine::Color flag) {
    // One unit cylinder serves all the poles; the matrix below scales it to PoleRadius and
    // PoleHeight and lifts its centre to half the height.
    static const auto pole = engine::MeshFactory::Cylinder(1, 1, 6);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "CornerFlags";
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const Vector3 foot(sx * half.x, 0, sz * half.y);
            engine::MeshCombiner::Append(*mesh, {pole.get(),
                                                 engine::Matrix4x4::TRS(foot + Vector3(0, PoleHeight / 2, 0), {},
                                                                        {PoleRadius, PoleHeight, PoleRadius}),
                                                 engine::Color(0.95f, 0.95f, 0.95f, 1)});
            // The cloth hangs off the pole toward the goal line's side of the pitch.
            engine::Mesh cloth;
            engine::MeshBuilder b(cloth, true);
            // The minus sign on sx makes the cloth reach inward along x on both sides. It hangs
            // from 1.6 down to 1.28.
            const Vector3 top = foot + Vector3(0, PoleHeight, 0), out(-sx * ClothWidth, 0, 0);
            MeshShapes::Quad(b, top - Vector3(0, ClothHeight, 0), top, top + out, top + out - Vector3(0, ClothHeight, 0),
                             {0, 0, -sz}, flag);
            // The quad was built from world positions, so it needs no further transform.
            engine::MeshCombiner::Append(*mesh, {&cloth, engine::Matrix4x4::identity()});
        }
    mesh->Apply();
    auto material = engine::Material::Create(engine::ShaderKind::Lit);
    material->name = "CornerFlags";
    // Each cloth is a single quad facing -sz, so with back faces culled it would vanish from
    // behind.
    material->doubleSided = true;
    engine::GameObject* flags = engine::GameObject::Create("CornerFlags");
    flags->AddComponent<engine::MeshFilter>(mesh);
    flags->AddComponent<engine::MeshRenderer>(material);
}

}  // namespace Varnel::Dorvalo
