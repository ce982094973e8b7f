// Stadium dressing: everything here is drawn and nothing collides; the colliders are the
// stadium scene's. Colours and patterns come from the stadium file's look, the pitch item of
// the catalogue and the two teams' kits.
#include "scenes/StadiumDressing.h"

#include <algorithm>
#include <cmath>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "presentation/AdBoards.h"
#include "presentation/CornerFlags.h"
#include "presentation/Floodlights.h"
#include "presentation/GoalFrames.h"
#include "presentation/LookTextures.h"
#include "presentation/MatchDressing.h"
#include "presentation/MeshShapes.h"
#include "presentation/PitchMarkings.h"
#include "presentation/StadiumLighting.h"
#include "presentation/StadiumStands.h"
#include "scenes/MatchTemplates.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float StandGap = 3.5f;        // from the boards to the first step
constexpr float OuterGround = 350;      // half-width of the land round the stadium
// The grass is meshed in cells no wider than this, so that the renderer can fog it by vertex.
constexpr float GrassCell = 3.5f;
constexpr float FloodlightHeight = 38;

Color ToColor(const ScriptableObjects::ColorRGBA& c) { return LookTextures::ToColor(c); }

std::vector<Color> ToColors(const std::vector<ScriptableObjects::ColorRGBA>& list) {
    std::vector<Color> out;
    for (const auto& c : list) out.push_back(ToColor(c));
    return out;
}

Vector2 PitchHalf(const StadiumInfo& info) { return {info.FieldSize.x, info.FieldSize.z}; }

engine::GameObject* Show(const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> m) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshFilter>(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>(std::move(m));
    return object;
}

// A flat frame on the ground between two centred rectangles, as four strips: each pixel of
// ground is drawn once, and strips that reach far out sort behind the stands standing on them,
// so the depth test spares their hidden part.
void GroundFrame(const char* name, Vector2 inner, Vector2 outer, const std::shared_ptr<engine::Material>& m) {
    const auto strip = [&](float x0, float z0, float x1, float z1) {
        auto mesh = std::make_shared<engine::Mesh>();
        engine::MeshBuilder b(*mesh, false);
        MeshShapes::Quad(b, {x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, Vector3::up());
        mesh->Apply();
        Show(name, std::move(mesh), m);
    };
    strip(-outer.x, -outer.y, outer.x, -inner.y);
    strip(-outer.x, inner.y, outer.x, outer.y);
    strip(-outer.x, -inner.y, -inner.x, inner.y);
    strip(inner.x, -inner.y, outer.x, inner.y);
}

// The pitch item's mown grass out to the boards, a plain apron to the stands, land beyond.
void Grass(const StadiumInfo& info) {
    const ScriptableObjects::Content& content = ScriptableObjects::Content::Main();
    ScriptableObjects::PictureDesign design{"plain", {{0.25f, 0.55f, 0.22f, 1}}};
    for (const ScriptableObjects::Field& field : content.m_Fields)
        if (field.SceneName == info.SceneName) design = field.Icon;
    const Vector2 half = PitchHalf(info);
    const Vector2 area(half.x + info.BoardDistance, half.y + info.BoardDistance);
    auto grass = engine::Material::Create(engine::ShaderKind::Lit);
    grass->name = "Grass";
    grass->mainTexture = LookTextures::Grass(design, half, area);
    const int cells = int(std::ceil(2 * std::max(area.x, area.y) / GrassCell));
    Show("Grass", engine::MeshFactory::Plane(2 * area.x, 2 * area.y, cells), grass);

    Color apron = LookTextures::ColorOf(design, 0, {0.25f, 0.5f, 0.22f, 1}) * 0.8f;
    apron.a = 1;
    const float stands = info.BoardDistance + StandGap + 0.5f;
    const Vector2 apronEdge(half.x + stands, half.y + stands);
    GroundFrame("Apron", area, apronEdge, engine::Material::Create(engine::ShaderKind::Lit, apron));
    Color land = ToColor(info.Look.FogColor) * 0.55f;
    land.a = 1;
    GroundFrame("Land", apronEdge, {OuterGround, OuterGround}, engine::Material::Create(engine::ShaderKind::Lit, land));

    Show("PitchLines", PitchMarkings::Build(half, info.GoalWidth), PitchMarkings::Paint());
    CornerFlags::Build(half, info.Look.BoardColors.empty() ? Color(1, 0.85f, 0.1f, 1) : ToColor(info.Look.BoardColors[0]));
}

// The crowd wears the two teams' first colours most.
std::vector<Color> Supporters() {
    const ScriptableObjects::Content& content = ScriptableObjects::Content::Main();
    const ScriptableObjects::DataStorage& store = ScriptableObjects::DataStorage::Main();
    std::vector<Color> colours;
    for (int id : {store.Team1ID, store.Team1ID, store.Team2ID}) {
        if (id < 0 || size_t(id) >= content.m_Teams.size() || content.m_Teams[size_t(id)].OutfitMaterial.empty())
            continue;
        colours.push_back(ToColor(content.m_Teams[size_t(id)].OutfitMaterial[0].Shirt));
    }
    return colours;
}

float Stands(const StadiumInfo& info) {
    StadiumStands::Layout layout;
    layout.half = PitchHalf(info);
    layout.frontDistance = info.BoardDistance + StandGap;
    layout.tiers = ToColors(info.Look.StandColors);
    layout.crowdDensity = info.Look.CrowdDensity;
    layout.supporters = Supporters();
    layout.seed = uint32_t(info.SceneName.size() * 7919 + (info.SceneName.empty() ? 0 : uint32_t(info.SceneName.back())));
    StadiumStands::Build(layout);
    return StadiumStands::BackDistance(layout);
}

// Rain falls as thin streaks, snow as soft flakes; both are see-through, not glows.
void Weather(const StadiumInfo& info) {
    if (info.Weather == "none") return;
    engine::GameObject* weather = engine::GameObject::Find("Weather");
    auto* particles = weather ? weather->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    auto material = engine::Material::Create(engine::ShaderKind::Transparent);
    material->name = info.Weather == "rain" ? "Rain" : "Snow";
    if (info.Weather == "rain") {
        auto streak = std::make_shared<engine::Texture2D>(16, 16, Color::clear());
        for (int y = 0; y < 16; ++y) {
            streak->SetPixel(7, y, {1, 1, 1, 0.5f + 0.03f * float(y)});
            streak->SetPixel(8, y, {1, 1, 1, 0.4f + 0.03f * float(y)});
        }
        material->mainTexture = streak;
        particles->startSize = {0.55f, 0.9f};  // a streak's length; the texture keeps it thin
    } else {
        material->mainTexture = engine::BuiltinAssets::SoftDiscTexture();
        // Flakes big enough to see from the camera's distance, settling at about 6 m/s so that
        // in their lifetime they come down from above the camera to the grass it looks at, and
        // still showing when they get there.
        particles->startSize = {0.25f, 0.45f};
        particles->gravityModifier = 0.3f;
        particles->drag = 0.5f;
        particles->rateOverTime = 380;
        particles->endColor = {1, 1, 1, 0.5f};
    }
    particles->SetSharedMaterial(material);
}

}  // namespace

void StadiumDressing::Dress(const StadiumInfo& info) {
    if (engine::Application::isUnwatched) return;  // nobody sees it, and nothing plays on it
    const StadiumLook& look = info.Look;
    StadiumLighting::Apply({look.Sky, ToColor(look.SkyTop), ToColor(look.SkyHorizon), ToColor(look.FogColor),
                            look.FogDensity, look.Floodlights, info.Weather != "none", PitchHalf(info)});
    Grass(info);
    GoalFrames::Build({info.FieldSize.x, info.GoalWidth, info.GoalHeight, info.GoalDepth, info.PostRadius});
    AdBoards::Build(PitchHalf(info), info.BoardDistance, info.BoardHeight, ToColors(look.BoardColors));
    const float back = Stands(info);
    if (look.Floodlights)
        Floodlights::Build({info.FieldSize.x + back + 4, info.FieldSize.z + back + 4}, FloodlightHeight, look.Sky != "day");
    Weather(info);
    engine::GameObject::Create("MatchDressing")->AddComponent<MatchDressing>()->BallRadius = MatchTemplates::BallRadius;
}

}  // namespace Varnel::Dorvalo
