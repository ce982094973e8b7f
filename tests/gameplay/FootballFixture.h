// A small headless pitch for footballer tests: ground, court, ball, two teams, a quiet match
// controller and a command script that runs before every footballer's update.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/InputControl.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCreator.h"
#include "gameplay/TeamControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/SoundGallery.h"

namespace FootballTest {

using namespace Varnel::Dorvalo::Gameplay;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
using engine::Vector3;

// A fixed frame length makes a given number of steps cover the same game time on any machine.
constexpr float Frame = 1.0f / 60.0f;
constexpr float BallRadius = 0.22f;
// The ball bone sits on the grass just clear of the capsule (radius 0.5, a keeper's 1).
inline Vector3 BallBoneOffset(PlayerRoles role) {
    // The height puts the centre of the ball one radius above the ground, and the forward reach is
    // the capsule's radius plus 0.3: 0.8 m for an outfield player and 1.3 m for a keeper.
    return {0, BallRadius, (role == PlayerRoles::GoalKeeper ? 1.0f : 0.5f) + 0.3f};
}
// Well off the 100 by 60 m pitch, but still over the ground box, which reaches 200 m each way, so
// the ball rests there and does not fall.
inline const Vector3 FarAway{150, BallRadius, 150};
inline const std::string BrainTemplate = "Test/AIController";
inline const std::string FootballerTemplate = "Test/Footballer";

// Runs a test's per-frame commands before the footballers update (it is created first).
class CommandScript : public engine::Component {
public:
    std::function<void()> EachFrame;
    void Update() override {
        // The check is needed because calling an empty std::function is an error, and a test need
        // not set a script.
        if (EachFrame) EachFrame();
    }
};

// Builds the footballer with the parts the tests rely on: a mover, an animator, a ball bone, a
// spine with a head, and a body mesh. The bone gets the outfield offset here; Pitch::Add replaces
// it once the role is known.
inline engine::GameObject* MakeFootballerObject() {
    engine::GameObject* object = engine::GameObject::Create("Footballer");
    object->tag = "Player";
    auto* mover = object->AddComponent<engine::CharacterController>();
    mover->SetCenter({0, 1, 0});
    object->AddComponent<engine::Animator>();
    auto* player = object->AddComponent<Player>();
    player->m_Animator = object->GetComponent<engine::Animator>();
    player->m_Contents = &SO::Content::Main();
    // A child of the footballer, so the offset turns with him and the ball point stays in front of
    // him whichever way he faces.
    engine::GameObject* bone = engine::GameObject::Create("BallBone", object->transform());
    player->BallBone = bone->transform();
    bone->transform()->localPosition = BallBoneOffset(PlayerRoles::Center);
    engine::GameObject* spine = engine::GameObject::Create("Spine", object->transform());
    player->Spine = spine->transform();
    player->HairPosition = engine::GameObject::Create("Head", spine->transform())->transform();
    // Kit, skin, shorts, socks.
    engine::GameObject* body = engine::GameObject::Create("Body", object->transform());
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    // Each footballer gets four materials of his own, so restyling one kit does not recolour the
    // others.
    for (int slot = 0; slot < 4; ++slot) renderer->sharedMaterials.push_back(engine::Material::Create(engine::ShaderKind::Lit));
    player->BodyMeshObject = body;
    return object;
}

inline void RegisterTemplates() {
    engine::Template::Register(BrainTemplate, [] {
        engine::GameObject* brain = engine::GameObject::Create("Brain");
        // Quiet unless a test switches it on: the footballer rules are tested on their own.
        brain->AddComponent<AIPlayerControl>()->SetEnabled(false);
        return brain;
    });
    engine::Template::Register(FootballerTemplate, [] { return MakeFootballerObject(); });
}

// Positions run from -50 to 50 along x and from -30 to 30 along z. The home team defends the
// negative x end and attacks towards positive x, and the away team mirrors it. No footballers
// exist until a test calls Add.
class Pitch : public ::testing::Test {
protected:
    static constexpr float HalfLength = 50.0f;
    static constexpr float HalfWidth = 30.0f;

    void SetUp() override {
        // Footballers restyle the shared label in every GUI pass; other tests expect it as made.
        defaultLabel_ = engine::GUISkin::Default().label;
        skin_ = engine::GUI::skin;
        // Clears whatever an earlier test left before any object is created here.
        engine::World::Reset();
        // A fixed seed gives each test the same random sequence, so its result does not depend on
        // which tests ran before.
        engine::Random::InitState(7);
        SO::Content content;
        content.m_AIControllerPrefab = BrainTemplate;
        // The main content is set before the ball, the match controller and the footballers take
        // pointers to it, and it names the brain template registered just below.
        SO::Content::SetMain(content);
        RegisterTemplates();

        script = Make<CommandScript>("Script");
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        auto* box = ground->AddComponent<engine::BoxCollider>();
        // The box is 1 m thick and centred half a metre down, so its top face is at y = 0.
        box->SetSize({400, 1, 400});
        ground->transform()->SetPosition({0, -0.5f, 0});

        court = Make<Court>("Court");
        // These are half sizes, measured from the centre spot to the lines.
        court->FieldSize = {HalfLength, 0, HalfWidth};
        input = Make<InputControl>("Input");
        input->SetEnabled(false);  // tests write the buttons themselves
        game = Make<GameControl>("Game");
        game->SetEnabled(false);  // no match building or clock; tests set the state
        game->GameState = GameStates::Play;
        game->m_Contents = &SO::Content::Main();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<CameraControl>();
        camera->SetEnabled(false);
        sounds = Make<SoundGallery>("Sounds");
        MakeBall(FarAway);

        home = Make<TeamControl>("Home");
        away = Make<TeamControl>("Away");
        home->ControlType = ControlTypes::Player;
        away->ControlType = ControlTypes::AI;
        home->OtherTeam = away;
        away->OtherTeam = home;
        home->AttackDirection = {1, 0, 0};
        away->AttackDirection = {-1, 0, 0};
        home->GoalCenter = {-HalfLength, 0, 0};
        away->GoalCenter = {HalfLength, 0, 0};
        // Both teams start empty because Add derives a footballer's number, name and slot from
        // PlayerCount.
        home->PlayerCount = away->PlayerCount = 0;
        home->Players.clear();
        away->Players.clear();
        game->Team1 = game->PlayerTeam = home;
        game->Team2 = away;
        game->AllPlayers.clear();
    }

    void TearDown() override {
        // A failed test prints each footballer's state history. This has to come before the world
        // is reset, which removes the footballers.
        if (HasFailure()) {
            for (Player* p : game->AllPlayers)
                std::cout << p->PlayerName << " transitions:\n" << p->Transitions().Describe();
        }
        // A test may end in the middle of slow motion, and the time scale is global, so it would
        // otherwise carry over into the next test.
        engine::Time::timeScale = 1;
        engine::World::Reset();
        engine::GUISkin::Default().label = defaultLabel_;
        engine::GUI::skin = skin_;
    }

    // Returns the component and leaves its object to the world, so tests hold plain pointers that
    // are good only until the next reset.
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The position is set and the collider and body are added before the Ball component, which
    // reaches the body through Body().
    void MakeBall(Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Ball");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(BallRadius);
        object->AddComponent<engine::Rigidbody>();
        ball = object->AddComponent<Ball>();
        ball->m_Contents = &SO::Content::Main();
    }

    // A footballer of `team` in the next slot, facing `facing`. Brains stay quiet unless asked.
    Player* Add(TeamControl* team, Vector3 at, PlayerRoles role = PlayerRoles::Center,
                Vector3 facing = Vector3::forward()) {
        engine::GameObject* object = MakeFootballerObject();
        object->transform()->SetPosition(at);
        object->transform()->SetForward(facing);
        Player* p = object->GetComponent<Player>();
        p->PlayerTeam = team;
        p->PlayerRole = role;
        p->BallBone->localPosition = BallBoneOffset(role);
        // The number is read before the footballer joins the list, so it equals his index: the
        // first one at home is number 0, named H0, and the first away is A0.
        p->PlayerNumber = team->PlayerCount;
        p->PlayerName = (team == home ? "H" : "A") + std::to_string(team->PlayerCount);
        team->Players.push_back(p);
        // Kept equal to the size of the list, since the next Add takes its number from here.
        team->PlayerCount = int(team->Players.size());
        game->AllPlayers.push_back(p);
        return p;
    }

    // Runs the first frame: the footballers' set-up.
    void Begin() { Step(1); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(Frame);
    }
    // Adding a half rounds to the nearest whole frame. Without it, a division that comes out just
    // under 30 for half a second would be cut to 29.
    void StepFor(float seconds) { Step(int(seconds / Frame + 0.5f)); }
    // Past the catch delay of footballers who never had the ball (it counts from time 0).
    void PassCatchDelay() {
        while (engine::Time::time <= 2.05f) Step(1);
    }

    // With the default velocity this also stops the ball, so an earlier flight does not carry on
    // from the new place.
    void PlaceBall(Vector3 at, Vector3 velocity = Vector3::zero()) {
        ball->transform()->SetPosition(at);
        ball->Body()->SetVelocity(velocity);
    }
    // Uses the bone's world position, so the place depends on the footballer's role and on the way
    // he faces at this moment.
    void PlaceBallAtFeet(Player* p) { PlaceBall(p->BallBone->position()); }

    // The ball handed over as a won loose ball would be.
    void GiveBall(Player* p) {
        // Three separate steps: the ball is brought to his feet, the match makes him the owner,
        // and the ball is attached to him. Ownership and attachment are kept apart, so a test that
        // wants just one of them makes that call itself.
        PlaceBallAtFeet(p);
        game->GiveBallToPlayer(p);
        ball->Attach(p);
    }

    // Relies on m_Animator, which MakeFootballerObject sets, so it works for footballers made
    // through Add.
    engine::Animator& Anim(Player* p) { return *p->m_Animator; }

    CommandScript* script = nullptr;
    Court* court = nullptr;
    InputControl* input = nullptr;
    GameControl* game = nullptr;
    CameraControl* camera = nullptr;
    SoundGallery* sounds = nullptr;
    Ball* ball = nullptr;
    TeamControl* home = nullptr;
    TeamControl* away = nullptr;

private:
    // The label is kept as a full copy because its contents get changed, while for the skin a
    // pointer is enough, as only the choice of skin is restored.
    engine::GUIStyle defaultLabel_;
    engine::GUISkin* skin_ = nullptr;
};

}  // namespace FootballTest
