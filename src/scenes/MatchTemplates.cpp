// Match templates: the physics and game components of each object. Meshes and textures are
// added by the renderer's dressing of the same objects.
#include "scenes/MatchTemplates.h"

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/LandPoint.h"
#include "gameplay/Player.h"
#include "gameplay/Refery.h"
#include "gameplay/TeamControl.h"
#include "platform/render/TextMesh.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/GameSounds.h"

namespace Varnel::Dorvalo {
namespace {
using engine::GameObject;
using engine::Vector3;
using ScriptableObjects::Content;
using ScriptableObjects::DataStorage;

// Bounces well off the grass and may spin as hard as kicks ask. The air barely slows it: the
// kicks aim lobs and the landing marker with drag-free flight, and a shot must still be faster
// than the keeper's 20 m/s dive threshold when it reaches him. A rolling ball slows through its
// spin's damping instead (the grass grips it), which keeps passes from running on for ever.
constexpr float BallBounciness = 0.55f;
constexpr float BallFriction = 0.5f;
constexpr float BallDrag = 0.05f;
constexpr float BallAngularDrag = 1.0f;
constexpr float BallMaxSpin = 200.0f;  // radians per second; kicks give up to 186

constexpr float FootballerHeight = 2.0f;
constexpr float RefereeRadius = 0.4f;
constexpr float RefereeHeight = 1.8f;
const ScriptableObjects::ColorRGBA RefereeShirt{0.1f, 0.1f, 0.1f, 1};

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

engine::TrailRenderer* AddShotTrail(GameObject* ball) {
    auto* trail = Child(ball, "Trail")->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 2 * MatchTemplates::BallRadius;
    trail->endWidth = 0;
    trail->SetEnabled(false);
    return trail;
}

GameObject* AddPowerEffect(GameObject* ball) {
    GameObject* power = Child(ball, "PowerParticle");
    auto* flame = power->AddComponent<engine::ParticleSystem>();
    flame->startLifetime = {0.2f, 0.4f};
    flame->startSpeed = {0.5f, 1.5f};
    flame->startSize = {0.3f, 0.6f};
    flame->startColor = {1, 0.55f, 0.1f, 1};
    flame->shape = engine::ParticleSystem::Shape::Sphere;
    flame->radius = MatchTemplates::BallRadius;
    flame->rateOverTime = 60;
    flame->maxParticles = 32;  // 60 a second living at most 0.4 s
    flame->ReservePool();
    return power;
}

// Named after the catalogue's template, so the dressing can find the ball's design.
GameObject* BuildBall(const std::string& name) {
    GameObject* ball = GameObject::Create(name);
    auto* collider = ball->AddComponent<engine::SphereCollider>();
    collider->SetRadius(MatchTemplates::BallRadius);
    collider->SetBounciness(BallBounciness);
    collider->SetFriction(BallFriction);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(MatchTemplates::BallMass);
    body->SetDrag(BallDrag);
    body->SetAngularDrag(BallAngularDrag);
    body->SetMaxAngularVelocity(BallMaxSpin);
    ball->AddComponent<engine::AudioSource>();
    Child(ball, "Shadow");
    AddShotTrail(ball);
    auto* component = ball->AddComponent<Gameplay::Ball>();
    component->m_Contents = &Content::Main();
    component->m_DataStorage = &DataStorage::Main();
    component->m_PowerParticle = AddPowerEffect(ball);
    const GameSounds::BallContacts& sounds = GameSounds::Ball();
    component->BounceClip = sounds.bounce;
    component->TouchClip = sounds.touch;
    component->PoleClip = sounds.post;
    return ball;
}

GameObject* BuildLandPoint() {
    GameObject* marker = GameObject::Create("LandPoint");
    marker->AddComponent<Gameplay::LandPoint>();
    return marker;
}

GameObject* BuildTeam() {
    GameObject* team = GameObject::Create("Team");
    auto* control = team->AddComponent<Gameplay::TeamControl>();
    control->m_Contents = &Content::Main();
    control->m_DataStorage = &DataStorage::Main();
    return team;
}

GameObject* BuildReferee() {
    GameObject* referee = GameObject::Create("Refery");
    auto* mover = referee->AddComponent<engine::CharacterController>();
    mover->SetRadius(RefereeRadius);
    mover->SetHeight(RefereeHeight);
    mover->SetCenter({0, RefereeHeight / 2, 0});
    auto* component = referee->AddComponent<Gameplay::Refery>();
    component->AnimController = referee->AddComponent<engine::Animator>();
    component->Anim = referee->AddComponent<engine::Animation>();
    component->ClothColors = {RefereeShirt};
    component->PlayerShadow = Child(referee, "Shadow")->transform();
    return referee;
}

// The goalkeeper's mover stands for his reach, arms up with a jump: a computer's shot from its
// 20 m range crosses the line about 3.1-3.4 m high, so he can get a hand to it when he is under
// it. The game itself gives him his radius of 1; the height is set once his role is known.
class GoalkeeperReach final : public engine::Component {
public:
    void Start() override {
        const auto* player = gameObject()->GetComponent<Gameplay::Player>();
        if (!player || player->PlayerRole != Gameplay::PlayerRoles::GoalKeeper) return;
        auto* mover = gameObject()->GetComponent<engine::CharacterController>();
        mover->SetHeight(MatchTemplates::GoalkeeperHeight);
        mover->SetCenter({0, MatchTemplates::GoalkeeperHeight / 2, 0});
    }
};

// The footballer's body: an upright mover tagged "Player" (the ball records who touched it),
// the bones the game reads and the marker and effect nodes; the figure's meshes come from the
// dressing. The ball sits on the grass half a metre in front of the feet.
GameObject* BuildFootballer() {
    GameObject* body = GameObject::Create("Footballer");
    body->tag = std::string(Gameplay::Tags::Player);
    body->AddComponent<engine::CharacterController>()->SetCenter({0, FootballerHeight / 2, 0});
    auto* player = body->AddComponent<Gameplay::Player>();
    player->m_Animator = body->AddComponent<engine::Animator>();
    player->Anim = body->AddComponent<engine::Animation>();
    player->m_Contents = &Content::Main();
    player->m_DataStorage = &DataStorage::Main();
    player->BaseBody = Child(body, "BaseBody")->transform();
    player->BodyMeshObject = Child(player->BaseBody->gameObject(), "BodyMesh");
    player->Spine = Child(player->BaseBody->gameObject(), "Spine")->transform();
    player->Spine->localPosition = {0, 1.1f, 0};
    player->HeadBone = Child(player->Spine->gameObject(), "Head")->transform();
    player->HeadBone->localPosition = {0, 0.55f, 0};
    player->HairPosition = Child(player->HeadBone->gameObject(), "HairPosition")->transform();
    player->RHandPosition = Child(body, "RHand")->transform();
    player->RHandPosition->localPosition = {0.3f, 1.0f, 0.2f};
    player->LeftFeet = Child(body, "LeftFoot")->transform();
    player->RightFeet = Child(body, "RightFoot")->transform();
    player->BallBone = Child(body, "BallBone")->transform();
    player->BallBone->localPosition = {0, MatchTemplates::BallRadius, 0.5f};
    player->PlayerShadow = Child(body, "Shadow");
    player->Gloves = {Child(body, "GloveLeft"), Child(body, "GloveRight")};
    player->PlayerNumberText = Child(player->Spine->gameObject(), "Number")->AddComponent<engine::TextMesh>();
    body->AddComponent<GoalkeeperReach>();
    return body;
}

GameObject* BuildBrain() {
    GameObject* brain = GameObject::Create("AIController");
    brain->AddComponent<Gameplay::AIPlayerControl>();
    return brain;
}

// Nodes the dressing turns into rings, arrows and dust; the game only shows and hides them.
engine::Template::Factory Marker(const char* name) {
    return [=] { return GameObject::Create(name); };
}

// A short burst of sparks where the ball was kicked, hit the frame or went in.
engine::Template::Factory Burst(const char* name, engine::Color color, float speed, int count) {
    return [=] {
        GameObject* effect = GameObject::Create(name);
        auto* sparks = effect->AddComponent<engine::ParticleSystem>();
        sparks->looping = false;
        sparks->duration = 0.1f;
        sparks->rateOverTime = float(count) / sparks->duration;
        sparks->maxParticles = 2 * count;  // the whole burst lives at once, and a frame past its end may add more
        sparks->startLifetime = {0.4f, 0.9f};
        sparks->startSpeed = {0.5f * speed, speed};
        sparks->startSize = {0.15f, 0.35f};
        sparks->startColor = color;
        sparks->gravityModifier = 0.5f;
        sparks->shape = engine::ParticleSystem::Shape::Sphere;
        sparks->radius = MatchTemplates::BallRadius;
        sparks->ReservePool();
        return effect;
    };
}
}  // namespace

void MatchTemplates::Register() {
    const Content& content = Content::Main();
    for (const ScriptableObjects::Ball& ball : content.m_Balls)
        engine::Template::Register(ball.ObjPrefab, [name = ball.ObjPrefab] { return BuildBall(name); });
    engine::Template::Register(LandPoint, BuildLandPoint);
    engine::Template::Register(Team, BuildTeam);
    engine::Template::Register(Referee, BuildReferee);
    engine::Template::Register(Footballer, BuildFootballer);
    engine::Template::Register(content.m_AIControllerPrefab, BuildBrain);
    engine::Template::Register(content.PlayerIndPrefab, Marker("PlayerIndicator"));
    engine::Template::Register(content.PlayerTargetIndPrefab, Marker("TargetPlayerIndicator"));
    engine::Template::Register(content.PlayerIndArrowPrefab, Marker("PlayerIndicatorArrow"));
    engine::Template::RegisterPooled(content.DustParticlePrefab1, Burst("DustParticle", {0.55f, 0.45f, 0.3f, 0.7f}, 1.5f, 10));
    engine::Template::RegisterPooled(content.SlideDustParticlePrefab1,
                               Burst("SlideDustParticle", {0.55f, 0.45f, 0.3f, 0.7f}, 2, 20));
    engine::Template::RegisterPooled(content.BallKickParticle, Burst("BallKickParticle", {1, 1, 1, 1}, 4, 12));
    engine::Template::RegisterPooled(content.BallGoalParticle, Burst("BallGoalParticle", {1, 0.85f, 0.2f, 1}, 8, 60));
    engine::Template::RegisterPooled(content.BallPoleParticle, Burst("BallPoleParticle", {0.9f, 0.9f, 1, 1}, 5, 20));
}

void MatchTemplates::PrewarmEffects() {
    constexpr int Spares = 8;  // bursts overlap: a crowd of tackles raises dust for a few seconds
    const Content& content = Content::Main();
    for (const std::string* name : {&content.DustParticlePrefab1, &content.SlideDustParticlePrefab1, &content.BallKickParticle,
                                    &content.BallGoalParticle, &content.BallPoleParticle})
        engine::Template::Named(*name).Prewarm(Spares);
}

}  // namespace Varnel::Dorvalo
