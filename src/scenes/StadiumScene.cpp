// Stadium scene assembly. The objects carry physics and game components only; the visual
// dressing (pitch mesh, stands, crowd, nets, sky) is added by the renderer's stadium dressing.
#include "scenes/StadiumScene.h"

#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/AutoplayControl.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Goal.h"
#include "gameplay/InputControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/PlayerCreator.h"
#include "gameplay/TimeControl.h"
#include "gameplay/WeatherParticle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/UiBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/FadeSystem.h"
#include "presentation/BallHalo.h"
#include "presentation/ControlMarker.h"
#include "presentation/MatchMusicCues.h"
#include "presentation/MatchPopUps.h"
#include "presentation/MusicPlayer.h"
#include "presentation/RestartPrompt.h"
#include "presentation/SoundGallery.h"
#include "scenes/JoystickBuilder.h"
#include "scenes/ReplayOverlayBuilder.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumDressing.h"
#include "scenes/match/MatchScreens.h"

namespace Varnel::Dorvalo {
namespace {
using engine::GameObject;
using engine::Vector3;
using Gameplay::CameraControl;
using Gameplay::GameControl;

constexpr float GroundMargin = 20;  // grass beyond the boards
constexpr float BoardThickness = 0.3f;
constexpr float NetThickness = 0.1f;
// The nets give back far less than the boards (0.05 against 0.4), and their friction takes more
// speed out of a ball that slides along them.
constexpr float NetBounciness = 0.05f;
constexpr float NetFriction = 1.0f;
constexpr float GrassBounciness = 0.35f;
constexpr float BoardBounciness = 0.4f;

// A solid block with its collider. The center is measured from the middle of the pitch even when a
// parent is given, because the goal frames passed as parents are never moved from where they are
// created. The size is the full extent on each axis, not half of it.
GameObject* Box(const char* name, std::string_view tag, Vector3 center, Vector3 size, float bounciness,
                GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    object->tag = std::string(tag);
    object->transform()->SetPosition(center);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetBounciness(bounciness);
    return object;
}

// A round bar of the goal frame along local axis 0 (x), 1 (y) or 2 (z).
void Bar(const char* name, Vector3 center, float length, int axis, float radius, GameObject* parent) {
    GameObject* bar = GameObject::Create(name, parent->transform());
    bar->tag = std::string(Gameplay::Tags::Pole);
    bar->transform()->SetPosition(center);
    auto* capsule = bar->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    // The callers count length from end to end, so a post of length 4.04 centred at 2.02 runs from
    // the grass to 4.04.
    capsule->SetHeight(length);
    capsule->SetDirection(axis);
}

// Box sets only the bounciness, so the friction is added to its collider afterwards. Nets stay
// untagged, unlike the bars of the frame, which carry the Pole tag.
void Net(const char* name, Vector3 center, Vector3 size, GameObject* parent) {
    GameObject* net = Box(name, "Untagged", center, size, NetBounciness, parent);
    net->GetComponent<engine::BoxCollider>()->SetFriction(NetFriction);
}

// Makes only the placed and turned object; a caller that needs a lens adds the Camera itself.
// LookAt is a spot in the scene, not a direction, hence the subtraction: from (0, 10, -30) towards
// the origin the forward direction is (0, -10, 30). The two points must differ, or there is no
// direction to turn to.
GameObject* CameraNode(const char* name, const StadiumCameraPoint& point) {
    GameObject* node = GameObject::Create(name);
    node->transform()->SetPosition(point.Position);
    node->transform()->SetRotation(engine::Quaternion::LookRotation(point.LookAt - point.Position));
    return node;
}

// Heavy enough to read in play: the drops live long enough to fall from above the camera to the
// grass it looks at.
void ConfigureRain(engine::ParticleSystem& rain) {
    // At 1200 drops a second living up to 2 seconds, about 2400 are alive at once. The general
    // limit of 2000 set in BuildWeather would thin the rain, so it is raised here; raise it again
    // if the rate or lifetime grows.
    rain.maxParticles = 2600;
    rain.rateOverTime = 1200;
    rain.startLifetime = {1.5f, 2.0f};
    // Drops start at rest and fall by gravity alone. Under 9.81, doubled by the modifier below, a
    // drop covers about 22 m in its shortest life of 1.5 seconds.
    rain.startSpeed = {0, 0};
    rain.startSize = {0.04f, 0.08f};
    rain.startColor = {0.82f, 0.87f, 0.95f, 0.8f};
    rain.gravityModifier = 2.0f;
}

// Keeps the particle limit from BuildWeather: 150 flakes a second for at most 6 seconds is about
// 900 alive, well below 2000. The small gravity share makes them drift down instead of dropping
// like the rain.
void ConfigureSnow(engine::ParticleSystem& snow) {
    snow.rateOverTime = 150;
    snow.startLifetime = {4, 6};
    snow.startSpeed = {0, 0.3f};
    snow.startSize = {0.08f, 0.16f};
    snow.startColor = {1, 1, 1, 0.9f};
    snow.gravityModifier = 0.08f;
}
}  // namespace

// The order matters. The pitch comes first because its court receives both goals; the services
// come before the match controller, which hides the joystick made among them; the cameras follow
// the controller. GoalTrigger1 must be the goal at negative x and GoalTrigger2 the one at positive
// x.
void StadiumScene::Build(const StadiumInfo& info) {
    Gameplay::Court* court = BuildPitch(info);
    court->GoalTrigger1 = BuildGoal(info, -1);
    court->GoalTrigger2 = BuildGoal(info, +1);
    BuildBoards(info);
    BuildServices();
    BuildMatchControl(info);
    BuildCameras(info);
    ReplayOverlayBuilder::Build();
    BuildWeather(info);
    // Visual dressing call point: the renderer's DressStadium(info) is called here, last.
    StadiumDressing::Dress(info);
}

Gameplay::Court* StadiumScene::BuildPitch(const StadiumInfo& info) {
    const Vector3 size = info.FieldSize;
    // The margin is counted from the lines, not from the boards: a BoardDistance of 4 gives 24 on
    // every side.
    const float margin = info.BoardDistance + GroundMargin;
    // FieldSize holds half-extents, so the sum is doubled: a half-length of 50 with a margin of 24
    // gives a ground 148 long. The block is 1 thick and centred at -0.5, which puts its top at y =
    // 0, the level that the goals and boards are built up from.
    Box("Ground", "Untagged", {0, -0.5f, 0}, {2 * (size.x + margin), 1, 2 * (size.z + margin)}, GrassBounciness);
    // The court leaves here without its goal triggers; Build fills them in once the goals exist.
    auto* court = GameObject::Create("Court")->AddComponent<Gameplay::Court>();
    court->FieldSize = size;
    court->GoalAreaRadius = info.GoalAreaRadius;
    return court;
}

Gameplay::Goal* StadiumScene::BuildGoal(const StadiumInfo& info, float side) {
    // The sign of side goes into every x offset below, so one layout serves both ends. With a
    // half-length of 50 and a depth of 2.5, the goal at side -1 has its line at -50 and its net
    // centred at -51.25.
    const float line = side * info.FieldSize.x;
    const float r = info.PostRadius;
    const float halfWidth = info.GoalWidth / 2;
    const float depth = info.GoalDepth;
    const float height = info.GoalHeight;
    // The frame object only groups the parts and is given no position, since each part gets its
    // own place on the pitch.
    GameObject* frame = GameObject::Create(side < 0 ? "Goal1" : "Goal2");

    // The posts' front faces stand on the goal line; the crossbar's underside is at GoalHeight.
    const float barX = line + side * r;
    // With the default sizes the post centres lie at z = -6.62 and 6.62, so their inner sides are
    // exactly 13 apart. Each post is 4.04 long and centred at 2.02, which brings its top level
    // with the top of the crossbar.
    Bar("PostLeft", {barX, (height + 2 * r) / 2, -(halfWidth + r)}, height + 2 * r, 1, r, frame);
    Bar("PostRight", {barX, (height + 2 * r) / 2, halfWidth + r}, height + 2 * r, 1, r, frame);
    // The extra four radii carry the bar across both posts to their outer sides: 13.48 long, from
    // z = -6.74 to 6.74. Its centre is one radius above GoalHeight, at 3.92.
    Bar("Crossbar", {barX, height + r, 0}, info.GoalWidth + 4 * r, 2, r, frame);

    const float netMid = line + side * (depth / 2);
    // The span runs between the post centres, 13.24 by default, which is also the distance between
    // the inner faces of the side nets.
    const float netSpan = info.GoalWidth + 2 * r;
    // Half the net's thickness is added so that its inner face, not its middle, is GoalDepth
    // behind the line: centre at 2.55, inner face at 2.5.
    Net("NetBack", {line + side * (depth + NetThickness / 2), height / 2, 0}, {NetThickness, height, netSpan}, frame);
    Net("NetLeft", {netMid, height / 2, -(halfWidth + r + NetThickness / 2)}, {depth, height, NetThickness}, frame);
    Net("NetRight", {netMid, height / 2, halfWidth + r + NetThickness / 2}, {depth, height, NetThickness}, frame);
    Net("NetRoof", {netMid, height + 2 * r + NetThickness / 2, 0}, {depth, NetThickness, netSpan}, frame);

    // The box behind the line, under the bar and between the posts: a ball centre in it is a goal.
    GameObject* trigger = GameObject::Create(side < 0 ? "GoalTrigger1" : "GoalTrigger2", frame->transform());
    trigger->transform()->SetPosition({netMid, height / 2, 0});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetSize({depth, height, info.GoalWidth});
    // A trigger reports what enters it without blocking it, so the ball flies on through and the
    // nets do the stopping.
    box->SetTrigger(true);
    GameObject* particlePoint = GameObject::Create("ParticlePoint", trigger->transform());
    particlePoint->transform()->SetPosition({netMid, height / 2, 0});
    // The goal component sits on the same object as the trigger box. It borrows the shared content
    // and progress stores and owns neither.
    auto* goal = trigger->AddComponent<Gameplay::Goal>();
    goal->ParticlePoint = particlePoint->transform();
    goal->m_Contents = &ScriptableObjects::Content::Main();
    goal->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    return goal;
}

void StadiumScene::BuildBoards(const StadiumInfo& info) {
    const Vector3 size = info.FieldSize;
    // These are the centre lines of the boards. With half-extents of 50 by 30 and a distance of 4
    // they lie at x = 54 and z = 34, so the long boards are 108 and the short ones 68. Each board
    // ends on the centre line of its neighbour, which closes the corners.
    const float x = size.x + info.BoardDistance;
    const float z = size.z + info.BoardDistance;
    // Half the height as the centre stands the boards on the grass at y = 0.
    const float y = info.BoardHeight / 2;
    const std::string_view tag = Gameplay::Tags::Fance;
    Box("BoardNear", tag, {0, y, -z}, {2 * x, info.BoardHeight, BoardThickness}, BoardBounciness);
    Box("BoardFar", tag, {0, y, z}, {2 * x, info.BoardHeight, BoardThickness}, BoardBounciness);
    Box("BoardLeft", tag, {-x, y, 0}, {BoardThickness, info.BoardHeight, 2 * z}, BoardBounciness);
    Box("BoardRight", tag, {x, y, 0}, {BoardThickness, info.BoardHeight, 2 * z}, BoardBounciness);
}

void StadiumScene::BuildServices() {
    GameObject::Create("SoundGallery")->AddComponent<SoundGallery>();
    GameObject::Create("FadeSystem")->AddComponent<FadeSystem>();
    GameObject::Create("TimeControl")->AddComponent<Gameplay::TimeControl>();
    GameObject::Create("InputControl")->AddComponent<Gameplay::InputControl>();
    // Starts shown so that it registers; the match controller hides it until play.
    UI::Joystick* joystick = GameObject::Create("Joystick")->AddComponent<UI::Joystick>();
    JoystickBuilder::Build(*joystick);  // the on-screen pad and buttons, on touch platforms
}

// The creator and the controller are handed templates, not finished footballers, so no team or
// referee is made by this method itself. The controller has to exist before BuildScreens, because
// the screens are built around a reference to it.
void StadiumScene::BuildMatchControl(const StadiumInfo& info) {
    auto* creator = GameObject::Create("PlayerCreator")->AddComponent<Gameplay::PlayerCreator>();
    creator->PlayerPrefab1 = engine::Template::Named(MatchTemplates::Footballer);
    creator->ReferyPrefab1 = engine::Template::Named(MatchTemplates::Referee);
    creator->m_Contents = &ScriptableObjects::Content::Main();
    creator->m_DataStorage = &ScriptableObjects::DataStorage::Main();

    auto* match = GameObject::Create("GameControl")->AddComponent<GameControl>();
    match->TeamPrefab1 = engine::Template::Named(MatchTemplates::Team);
    match->LandPointPrefab = engine::Template::Named(MatchTemplates::LandPoint);
    // The stadium file decides the knockout rules, so matches in the same stadium share them.
    match->CupLevel = info.CupLevel;
    match->m_Contents = &ScriptableObjects::Content::Main();
    match->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    BuildScreens(*match);
    GameObject::Create("AutoplayControl")->AddComponent<Gameplay::AutoplayControl>();
    MatchTemplates::PrewarmEffects();
}

void StadiumScene::BuildScreens(GameControl& match) {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("MatchCanvas");
    // The context refers to the controller and the canvas without owning them; every match screen
    // is built under this one canvas.
    MatchScreens::Context context{match, canvas->transform()};
    MatchScreens::BuildAll(context);
    GameObject::Create("ControlMarker")->AddComponent<ControlMarker>();
    GameObject::Create("RestartPrompt")->AddComponent<RestartPrompt>();
    GameObject::Create("MatchPopUps")->AddComponent<MatchPopUps>();
    // The radius comes from the templates' constant, so the halo follows a change of ball size
    // without a second edit.
    GameObject::Create("BallHalo")->AddComponent<BallHalo>()->BallRadius = MatchTemplates::BallRadius;
    GameObject* music = GameObject::Create("MusicPlayer");
    // The right side of an assignment is evaluated first, so the player is added before the cues
    // that point to it. Both live on one object and go away together.
    music->AddComponent<MatchMusicCues>()->Music = music->AddComponent<MusicPlayer>();
}

// Built after the match controller so that the camera moves after the match has reacted.
void StadiumScene::BuildCameras(const StadiumInfo& info) {
    // Only the two ends of the intro pan go in this list, start first. The points in
    // info.CameraPoints get objects of their own below but are not added to it.
    std::vector<engine::Transform*> pan;
    pan.push_back(CameraNode("CameraPoint0", info.IntroPan[0])->transform());
    pan.push_back(CameraNode("CameraPoint1", info.IntroPan[1])->transform());
    for (const StadiumCameraPoint& point : info.CameraPoints) {
        // The held shots take their field of view from the point's own camera, which never renders.
        auto* lens = CameraNode(point.Name.c_str(), point)->AddComponent<engine::Camera>();
        lens->fieldOfView = point.FieldOfView;
        lens->SetEnabled(false);
    }
    // The camera starts in the pose and field of view of the pan's first point, so the view does
    // not jump when the pan begins.
    GameObject* main = CameraNode("Main Camera", info.IntroPan[0]);
    main->tag = std::string(Gameplay::Tags::MainCamera);
    auto* lens = main->AddComponent<engine::Camera>();
    lens->fieldOfView = info.IntroPan[0].FieldOfView;
    auto* camera = main->AddComponent<CameraControl>();
    // The list is handed over rather than copied and must not be used after this line. It holds
    // plain pointers to transforms that belong to the scene's objects.
    camera->CameraPoints = std::move(pan);
    camera->m_Contents = &ScriptableObjects::Content::Main();
    camera->m_DataStorage = &ScriptableObjects::DataStorage::Main();
}

void StadiumScene::BuildWeather(const StadiumInfo& info) {
    // Without weather no object is made at all. Past this line anything other than "rain" is
    // treated as snow.
    if (info.Weather == "none") return;
    GameObject* weather = GameObject::Create("Weather");
    weather->AddComponent<Gameplay::WeatherParticle>();
    auto* particles = weather->AddComponent<engine::ParticleSystem>();
    // Particles are born across a flat slab 40 by 40 and only 1 high, so they fall as a wide
    // curtain.
    particles->shape = engine::ParticleSystem::Shape::Box;
    particles->boxSize = {40, 1, 40};
    // This must be set before the rain or snow set-up runs, because the rain replaces it with its
    // own higher limit.
    particles->maxParticles = 2000;
    if (info.Weather == "rain")
        ConfigureRain(*particles);
    else
        ConfigureSnow(*particles);
}

}  // namespace Varnel::Dorvalo
