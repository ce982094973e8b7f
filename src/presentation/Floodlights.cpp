// Floodlight towers: a mast, a lamp bank facing the centre spot and, when lit, a soft halo.
#include "presentation/Floodlights.h"

#include "platform/core/GameObject.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/MeshShapes.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// Models one mast, lamp bank, lamp set and halo in local space, then places copies at the four
// mirrored corners. The copies are appended to shared steel, lamp and halo meshes, so the whole
// set ends up as two scene objects, or three when lit. The bank, lamps and halo of a tower all
// hang on one placement matrix, so they stay aligned whatever the corner and height.
constexpr float BankWidth = 7, BankHeight = 3.5f;

// Expects a mesh whose geometry is complete, since it is applied here and then handed over to the
// filter.
engine::GameObject* Show(const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> m) {
    mesh->name = name;
    mesh->Apply();
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshFilter>(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>(std::move(m));
    return object;
}

// A quad in the X-Y plane facing -Z, centred, for placing with a transform.
void FacingQuad(engine::MeshBuilder& b, float w, float h, engine::Color c) {
    MeshShapes::Quad(b, {-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, Vector3::back(),
                     c);
}

}  // namespace

void Floodlights::Build(engine::Vector2 corner, float height, bool lit) {
    // Made once and reused by later calls; each tower's matrix gives it its thickness and height.
    static const auto mast = engine::MeshFactory::Cylinder(1, 1, 8);
    engine::Mesh bankPiece, lampPiece, haloPiece;
    {
        // The builders live only in this block, so they are gone before the pieces are read by the
        // combiner below.
        engine::MeshBuilder bank(bankPiece, true), lamp(lampPiece, true), halo(haloPiece, true);
        MeshShapes::Box(bank, {-BankWidth / 2, -BankHeight / 2, 0}, {BankWidth / 2, BankHeight / 2, 0.8f},
                        {0.25f, 0.26f, 0.3f, 1}, true);
        const engine::Color glow = lit ? engine::Color(1, 0.98f, 0.9f, 1) : engine::Color(0.55f, 0.57f, 0.6f, 1);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                // Lamp centres run from x = -2.6 to 2.65 and sit at y = -0.85 and 0.85. With a
                // half size of 0.7 the outer edges reach 3.35 and 1.55, inside the bank's 3.5 and
                // 1.75. The small negative z keeps the lamps just in front of the box face at z =
                // 0.
                const Vector3 at(-BankWidth / 2 + 0.9f + 1.75f * float(col), -0.85f + 1.7f * float(row), -0.02f);
                MeshShapes::Quad(lamp, at + Vector3(-0.7f, -0.7f, 0), at + Vector3(-0.7f, 0.7f, 0),
                                 at + Vector3(0.7f, 0.7f, 0), at + Vector3(0.7f, -0.7f, 0), Vector3::back(), glow);
            }
        FacingQuad(halo, 22, 14, {1, 0.95f, 0.8f, 0.55f});
    }
    auto steel = std::make_shared<engine::Mesh>(), lamps = std::make_shared<engine::Mesh>();
    auto halos = std::make_shared<engine::Mesh>();
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const Vector3 base(sx * corner.x, 0, sz * corner.y), head(base.x, height, base.z);
            // The bank leans down toward the centre spot.
            const Quaternion aim = Quaternion::LookRotation(Vector3(0, 0, 0) - head);
            engine::MeshCombiner::Append(*steel, {mast.get(), Matrix4x4::TRS(base + Vector3(0, height / 2, 0), {}, {0.6f, height, 0.6f})});
            // Lamps face the local -Z; turned half round they face the centre spot.
            const Matrix4x4 place = Matrix4x4::TRS(head, aim * Quaternion::Euler(0, 180, 0), Vector3::one());
            engine::MeshCombiner::Append(*steel, {&bankPiece, place});
            engine::MeshCombiner::Append(*lamps, {&lampPiece, place});
            // The halo's offset is applied in the bank's own space, where -Z points at the centre
            // spot, so it floats 1.5 units in front of the lamps at each corner.
            if (lit)
                engine::MeshCombiner::Append(*halos, {&haloPiece, place * Matrix4x4::TRS({0, 0, -1.5f}, {}, Vector3::one())});
        }
    Show("FloodlightTowers", steel, engine::Material::Create(engine::ShaderKind::Lit));
    // Unlit, so the lamps show the glow colour chosen above whatever the scene's lighting.
    Show("FloodlightLamps", lamps, engine::Material::Create(engine::ShaderKind::Unlit));
    if (!lit) return;
    auto glow = engine::Material::Create(engine::ShaderKind::Additive);
    glow->name = "FloodlightHalo";
    glow->mainTexture = engine::BuiltinAssets::SoftDiscTexture();
    glow->doubleSided = true;
    Show("FloodlightHalos", halos, glow);
}

}  // namespace Varnel::Dorvalo
