// A headless stadium match built by the real scene builder from the real content, stepped at
// 60 frames a second. The progress store's match choices are set before the scene loads.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/Content.h"
#include "data/ContentLoader.h"
#include "data/DataStorage.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/Player.h"
#include "gameplay/Refery.h"
#include "gameplay/TeamControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/SoundGallery.h"
#include "scenes/GameScenes.h"

namespace StadiumTest {

using namespace Varnel::Dorvalo::Gameplay;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
namespace UI = Varnel::Dorvalo::UI;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
constexpr float LinedUp = 0.3f;  // the squads take their touch-line places 0.2 s into the intro

class StadiumMatch : public ::testing::Test {
protected:
    // The real catalogue, read once; every test installs it afresh, as other suites install
    // their own catalogues and templates.
    static const SO::Content& RealContent() {
        static const SO::Content content = [] {
            Varnel::Dorvalo::ContentLoader::Result loaded = Varnel::Dorvalo::ContentLoader::Load(ContentDir());
            EXPECT_TRUE(loaded.Ok()) << loaded.errors.front();
            return loaded.content;
        }();
        return content;
    }
    static const std::string& ContentDir() {
        static const std::string dir = engine::ContentDirectory::Find();
        return dir;
    }

    void SetUp() override {
        engine::SceneManager::ProcessPending();  // a switch another test asked for must not land here
        engine::World::Reset();
        SO::Content::SetMain(RealContent());
        Varnel::Dorvalo::RegisterGameScenes(ContentDir());
        engine::Input::Reset();
        engine::FrameLoop::hooks().inputSnapshot = [] { engine::Input::Snapshot(); };
        engine::Time::timeScale = 1;
        engine::Random::InitState(11);
        SO::DataStorage& store = SO::DataStorage::Main();
        store = SO::DataStorage{};
        store.Team1ID = 0;
        store.Team2ID = 1;
        store.MatchMaxTime = 3;
        store.TutModeEnabled = true;  // team 1 kicks off first
        store.PlayerTeamPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }

    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::World::Reset();
        engine::Input::Reset();
    }

    // Builds the stadium and runs its first frame (creation of ball, teams and referee).
    void Load(const std::string& scene = "Stadium_1") {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        Step(1);
        match = GameControl::GeneralGameControl;
        ball = Ball::MainBall;
        court = Court::MainCourt;
        ASSERT_NE(match, nullptr);
        ASSERT_NE(ball, nullptr);
        size = court->FieldSize;
    }

    // Ends the intro with the Return key once the squads have lined up: the kick-off is staged.
    void SkipIntro() {
        while (engine::Time::time < LinedUp) Step(1);
        engine::Input::TapKey(engine::KeyCode::Return);
        Step(1);
        ASSERT_EQ(match->GameState, GameStates::ReadyToStart);
    }

    // Open play as a kick leaves it; nobody owns the ball.
    void StartPlay() {
        match->ReleaseBall();
        match->StartState(GameStates::Play);
    }

    // Open play that is past the throw-in grace of its first half second.
    void StartSettledPlay() {
        StartPlay();
        match->StateStartTime -= 1;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(Frame);
    }
    void StepFor(float seconds) { Step(int(seconds / Frame + 0.5f)); }

    // The ball where a touch by `last` left it, at rest.
    void PutBall(Vector3 at, Player* last = nullptr) {
        ball->Dettach();
        ball->transform()->SetPosition(at);
        ball->Body()->SetVelocity(Vector3::zero());
        if (last) ball->LastPlayer = last;
    }

    int Played(std::string_view sound) const { return SoundGallery::MainSoundGallery->PlayCount(sound); }

    int Whistles() const {
        int count = 0;
        for (const std::string& trigger : Refery::MainRefery->AnimController->TriggerHistory())
            count += trigger == "Refery" ? 1 : 0;
        return count;
    }

    bool JoystickShown() const { return UI::Joystick::GeneralJoystick->gameObject()->activeSelf(); }

    static bool AllInState(const TeamControl& team, PlayerStates state) {
        for (int i = 0; i < team.PlayerCount; ++i)
            if (team.Players[size_t(i)]->PlayerState != state) return false;
        return true;
    }

    GameControl* match = nullptr;
    Ball* ball = nullptr;
    Court* court = nullptr;
    Vector3 size;
};

}  // namespace StadiumTest
