// Cup-winner scene assembly: a floodlit pitch circle, the trophy on a plinth, the squad in a
// ring round it in the club's first kit (the keeper in black), the orbiting camera and a canvas
// with the title and the way on.
#include "scenes/WinCupScene.h"

#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/CelebrateCamera.h"
#include "gameplay/CelebrateCupControl.h"
#include "gameplay/CelebratePlayer.h"
#include "gameplay/GameplayTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/FigureClips.h"
#include "presentation/FigureParts.h"
#include "presentation/FigureRig.h"
#include "presentation/SoundGallery.h"
#include "presentation/StadiumLighting.h"
#include "scenes/ResultScreenKit.h"

namespace Varnel::Dorvalo {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace SO = ScriptableObjects;

// With seven figures this leaves about 2.4 between neighbours and keeps the ring well outside the
// plinth, whose radius is 0.6.
constexpr float RingRadius = 2.8f;
constexpr float CameraFieldOfView = 22;  // the orbit is 28 m out: a long lens frames the squad
const Color Gold(0.95f, 0.76f, 0.25f, 1);

Color ToColor(SO::ColorRGBA c) { return {c.r, c.g, c.b, c.a}; }

// Makes something to look at only: a mesh and a lit material, with no collider. Each call creates
// its own material, so changing one solid's colour leaves the others alone.
GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, Color color, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::MeshFilter>(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>(engine::Material::Create(engine::ShaderKind::Lit, color));
    return object;
}

void BuildSetting() {
    // The sky is filled in completely before Apply is called with it. The colours are fixed here
    // rather than read from a stadium file, so the celebration looks the same after every
    // competition.
    StadiumLighting::Sky sky;
    sky.time = "night";
    sky.floodlights = true;
    sky.top = {0.02f, 0.03f, 0.08f, 1};
    sky.horizon = {0.12f, 0.1f, 0.2f, 1};
    sky.fog = {0.05f, 0.05f, 0.1f, 1};
    StadiumLighting::Apply(sky);
    // The disc is 0.1 thick and centred at -0.05, so its top is at y = 0, where the figures stand.
    Solid("Grass", engine::MeshFactory::Cylinder(14, 0.1f, 48), {0.16f, 0.45f, 0.2f, 1}, {0, -0.05f, 0});
    // The heights stack up from the grass: the plinth fills 0 to 0.9, the stem 0.9 to 1.5, and the
    // cup's sphere reaches from 1.38 to 2.02, overlapping the stem so that no gap shows. Changing
    // one height means moving the parts above it.
    Solid("Plinth", engine::MeshFactory::Cylinder(0.6f, 0.9f, 24), {0.9f, 0.9f, 0.92f, 1}, {0, 0.45f, 0});
    Solid("TrophyStem", engine::MeshFactory::Cylinder(0.12f, 0.6f, 16), Gold, {0, 1.2f, 0});
    Solid("TrophyCup", engine::MeshFactory::Sphere(0.32f, 20, 14), Gold, {0, 1.7f, 0});
}

// One figure: the match figure's rig and body, painted in the kit, playing the happy clip.
Gameplay::CelebratePlayer* BuildFigure(int index, const SO::Team& team, const SO::Kit& kit) {
    GameObject* root = GameObject::Create("Celebrator" + std::to_string(index));
    // Spreads the figures evenly, starting on the positive z axis. Figure 0 stands at (0, 2.8) in
    // x and z; figure 1, at about 51.4 degrees, stands at (2.19, 1.75).
    const float angle = 360.0f * float(index) / WinCupScene::Celebrators;
    root->transform()->SetPosition({RingRadius * engine::Mathf::Sin(angle * engine::Mathf::Deg2Rad), 0,
                                    RingRadius * engine::Mathf::Cos(angle * engine::Mathf::Deg2Rad)});
    root->AddComponent<engine::Animation>()->applyPose = true;
    // The rig is built on this tree: the mesh and spine hang from the body and the head from the
    // spine. Offsets are local, so the head ends up 1.65 above the figure's feet. All the joints
    // must exist before FigureRig::Build receives them.
    GameObject* body = GameObject::Create("BaseBody", root->transform());
    GameObject* mesh = GameObject::Create("BodyMesh", body->transform());
    GameObject* spine = GameObject::Create("Spine", body->transform());
    spine->transform()->localPosition = {0, 1.1f, 0};
    GameObject* head = GameObject::Create("Head", spine->transform());
    head->transform()->localPosition = {0, 0.55f, 0};
    engine::Skeleton& skeleton = *FigureRig::Build(root, body->transform(), spine->transform(), head->transform());
    // A squad smaller than the ring starts again from its first player: with five players, figures
    // 5 and 6 repeat players 0 and 1. The squad must not be empty, because the remainder would
    // then divide by zero.
    const SO::Player& data = team.Players[size_t(index) % team.Players.size()];
    const FigureLook look{ToColor(data.m_SkinMaterial), data.HairStyle, ToColor(data.HairColor)};
    engine::SkinnedMeshRenderer* renderer = FigureParts::Body(*mesh, skeleton, look);
    // The kit covers slots 0, 2 and 3 of the body's materials. Slot 1 is left as FigureParts::Body
    // made it, so these numbers must follow any change in its slot order.
    renderer->GetMaterial(0)->color = ToColor(kit.Shirt);
    renderer->GetMaterial(2)->color = ToColor(kit.Shorts);
    renderer->GetMaterial(3)->color = ToColor(kit.Socks);
    auto* celebrator = root->AddComponent<Gameplay::CelebratePlayer>();
    celebrator->BodyMesh = renderer;
    return celebrator;
}

// No position is set here, since the CelebrateCamera component moves the camera round the squad.
void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = std::string(Gameplay::Tags::MainCamera);
    camera->AddComponent<engine::Camera>()->fieldOfView = CameraFieldOfView;
    camera->AddComponent<Gameplay::CelebrateCamera>();
}

void BuildOverlay(const SO::Team& team) {
    // The title, club name and button all hang from this stretched panel, not from the canvas
    // directly.
    engine::Transform* canvas =
        engine::UiBuilder::Stretched("CupWinMenuUI", engine::UiBuilder::CreateCanvas("CupWinCanvas")->transform())
            ->transform();
    ResultScreenKit::Title(canvas, "REWARD_TITLE");
    engine::Text* name = engine::UiBuilder::AddText(
        engine::UiBuilder::Anchored("WinnerName", canvas, ResultScreenKit::Top, {0, -110}, {900, 60}),
        Localization::LocalName(team.Name, team.FarsiName), 40, engine::TextAnchor::MiddleCenter, ResultScreenKit::Ink,
        engine::FontStyle::Bold);
    name->shadow = true;
    // The last argument anchors the button to the middle of the bottom edge, so the offset of 60
    // lifts it up from there. The action captures nothing, so it does not depend on the team
    // reference or on this function's locals.
    ResultScreenKit::TextButton(
        canvas, "BtnCupWinContinue", "CUPWIN_CONTINUE", {0, 60},
        [] {
            SoundGallery::PlaySound("Click");
            engine::SceneManager::LoadScene(std::string(Gameplay::Scenes::MainMenu));
        },
        {0.5f, 0});
}
}  // namespace

// The clips are registered before any figure is built, because the figures play them.
void WinCupScene::Build() {
    FigureClips::Register();
    const SO::DataStorage& store = SO::DataStorage::Main();
    // Neither index is checked, so the store must name an existing team and one of its kits when
    // this scene starts.
    const SO::Team& team = SO::Content::Main().m_Teams[size_t(store.Team1ID)];
    const SO::Kit& kit = team.OutfitMaterial[size_t(store.Team1Kit)];
    BuildSetting();
    auto* control = GameObject::Create("CelebrateCupControl")->AddComponent<Gameplay::CelebrateCupControl>();
    control->m_Contents = &SO::Content::Main();
    control->m_DataStorage = &SO::DataStorage::Main();
    // The controller receives the figures in ring order, so a place in Players is also a place on
    // the ring.
    for (int i = 0; i < Celebrators; ++i) control->Players.push_back(BuildFigure(i, team, kit));
    BuildCamera();
    BuildOverlay(team);
    GameObject::Create("SoundGallery")->AddComponent<SoundGallery>();
}

}  // namespace Varnel::Dorvalo
