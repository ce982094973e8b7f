// From the menus into the stadium: the loading screen's gate, the choices that reach the match,
// and the pause screen's camera sliders.
#include "gameplay/CameraControl.h"
#include "menus/MenuSceneFixture.h"
#include "platform/gui/Slider.h"
#include "presentation/MatchLoadingMenuUI.h"
#include "presentation/PauseMenuUI.h"

namespace MenuTest {
namespace {


class MenuToMatch : public MenuScene {
protected:
    void TearDown() override {
        engine::SceneManager::preparationBudgetMs = budget_;
        MenuScene::TearDown();
    }
    const double budget_ = engine::SceneManager::preparationBudgetMs;

    void ChooseAndPlay() {
        OpenItems();
        for (int i = 0; i < 5; ++i) Click("NextBall");
        for (int i = 0; i < 3; ++i) Click("NextField");
        Click("BtnNext");
        Click("BtnPlayer3");
        Click("BtnPlayer7");
        Click("BtnFormation2");
        Click("BtnNext");
        ASSERT_TRUE(Shown(ui->m_MatchLoadingMenuUI));
    }
};

// The stadium's pictures are painted in the background, a few a frame, and the screen shows that
// work in whole percent; the stadium opens only after 4 s of the loading screen.
TEST_F(MenuToMatch, LoadingShowsRealProgressAndHoldsTheStadiumBackForFourSeconds) {
    engine::SceneManager::preparationBudgetMs = 0;  // one picture a frame, however fast the machine
    ChooseAndPlay();
    Step(1);
    const int early = std::stoi(TextOf("LoadingText"));
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 90);
    StepFor(1.0f);
    EXPECT_EQ(TextOf("LoadingText"), "90 %");  // the load is ready; the screen stays
    StepFor(2.8f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    StepFor(0.4f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Stadium_4");
}

TEST_F(MenuToMatch, TheChosenBallPitchFormationAndOrderAreTheOnesPlayed) {
    ChooseAndPlay();
    StepFor(4.5f);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Stadium_4");  // pitch 3
    match = GameControl::GeneralGameControl;
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(Ball::MainBall->gameObject()->name, SO::Content::Main().m_Balls[5].ObjPrefab);
    const auto formation = TeamControl::CreateFormation(2);
    ASSERT_NE(formation.Roles, TeamControl::CreateFormation(0).Roles);
    const SO::Team& team = SO::Content::Main().m_Teams[size_t(store.Team1ID)];
    for (int slot = 0; slot < 11; ++slot) {
        const Player* p = match->Team1->Players[size_t(slot)];
        EXPECT_EQ(p->PlayerRole, formation.Roles[size_t(slot)]) << slot;
        const int footballer = slot == 3 ? 7 : slot == 7 ? 3 : slot;
        EXPECT_EQ(p->PlayerData, &team.Players[size_t(footballer)]) << slot;
    }
}

// A damaged store's pitch still leads to a stadium instead of a loading screen for good.
TEST_F(MenuToMatch, APitchOutOfRangeStillLoadsAStadium) {
    OpenItems();
    Click("BtnNext");
    store.Field = 9;
    Click("BtnNext");
    StepFor(4.5f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Stadium_7");
}

TEST_F(MenuToMatch, PauseSlidersShowTheCameraAndMoveItWhileFrozen) {
    Load("Stadium_1");
    SkipIntro();
    auto* camera = CameraControl::MainCameraControl;
    camera->CameraHeightAngle = 45;
    camera->CameraDistance = 25;
    match->PauseGame();
    Step(1);
    auto* pause = match->m_PauseMenuUI->GetComponent<UI::PauseMenuUI>();
    EXPECT_FLOAT_EQ(pause->CameraAngleSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(pause->CameraDistanceSlider->value(), 0.5f);
    const engine::Vector3 before = camera->transform()->position();
    ASSERT_TRUE(engine::CanvasSystem::SetSlider("CameraAngleSlider", 1));
    EXPECT_FLOAT_EQ(camera->CameraHeightAngle, 70);
    EXPECT_NE(camera->transform()->position(), before);  // re-placed at once
    Step(5);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(match->Pause);
    Click("BtnResume");
    EXPECT_FALSE(match->Pause);
    EXPECT_FALSE(Shown(match->m_PauseMenuUI));
}

}  // namespace
}  // namespace MenuTest
