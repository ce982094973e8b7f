// The older overlay components in a headless world: the eased progress bar and its cropped
// texture, the fade over everything, labels and pictures that remove themselves, the pop-up,
// the splash sequence, the older loading screen and the effect holder.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GuiLayer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"
#include "presentation/FadeSystem.h"
#include "presentation/GlobalContent.h"
#include "presentation/LoadingScreen.h"
#include "presentation/MatchText.h"
#include "presentation/PopUpUI_Goal.h"
#include "presentation/ProgressBar.h"
#include "presentation/ScorePointText.h"
#include "presentation/SplashControl.h"

namespace {

using engine::GameObject;
using engine::GUI;
using engine::GuiCommand;
using engine::Rect;

constexpr float Frame = 1.0f / 60.0f;

class OverlayTest : public ::testing::Test {
protected:
    // A screen of 1000 by 500 turns the components' fractional positions into round pixel numbers,
    // which the expected rectangles below rely on.
    void SetUp() override {
        engine::World::Reset();
        engine::Screen::width = 1000;
        engine::Screen::height = 500;
        engine::Time::timeScale = 1;
        engine::GuiLayer::Install();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Screen::Reset();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(Frame);
    }
    // Rounds to the nearest whole frame, so a quotient just under an integer doesn't lose one: 2.9
    // s is 174 frames.
    static void StepFor(float seconds) { Step(int(std::lround(seconds / Frame))); }
    template <class T>
    static T* Make(const char* name = "overlay") {
        return GameObject::Create(name)->AddComponent<T>();
    }
    // Reads the name through the pointer, so the object must still exist. Once a removal is
    // expected, the tests look the name up with Find instead.
    static bool Alive(GameObject* o) { return GameObject::Find(o->name) == o; }
    // Counts a picture as shown just when it covers the whole 1000 by 500 screen set in SetUp.
    static bool Shows(const engine::Texture2D* t) {
        for (const GuiCommand& c : GUI::Commands())
            if (c.texture == t && c.rect == Rect(0, 0, 1000, 500)) return true;
        return false;
    }

    // Components hold plain pointers to these textures. As fixture members they outlive the world
    // reset in TearDown.
    engine::Texture2D back{2, 2}, bar{2, 2};
};

TEST_F(OverlayTest, AProgressBarEasesTowardItsTargetAndCropsItsTexture) {
    auto* p = Make<ProgressBar>();
    p->BarBack1 = &back;
    p->Bar1 = &bar;
    p->transform()->SetPosition({0.5f, 0.1f, 0});
    p->transform()->localScale = {0.4f, 0.04f, 1};
    Step();  // first frame: the shown fill starts at the target (0.5)
    p->Amount = 1;
    Step();
    // Each frame closes 3 * Frame = 0.05 of the remaining gap, so the first step from 0.5 toward 1
    // adds 0.025.
    EXPECT_NEAR(p->TempAmount, 0.5f + 0.5f * 3 * Frame, 1e-6);  // 0.525
    const auto c = GUI::Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].depth, ProgressBar::Depth);
    // The position is the bar's centre: x = (0.5 - 0.2) * 1000 = 300 and y = (0.1 - 0.02) * 500 =
    // 40.
    EXPECT_EQ(c[0].rect, Rect(300, 40, 400, 20));
    EXPECT_NEAR(c[1].rect.width, 400 * p->TempAmount, 1e-3) << "as wide as the fill";
    EXPECT_NEAR(c[1].texCoords.width, p->TempAmount, 1e-6) << "showing as much of the bar texture: cropped";
    EXPECT_EQ(c[1].color, p->EndColor);
    // The bar tints its fill through the shared GUI colour and must put white back, or whatever
    // draws next would be tinted too.
    EXPECT_EQ(GUI::color, engine::Color::white());

    // With the step above this makes 60 eased frames. 0.95^60 is about 0.046, so the fill stands
    // near 0.977 and still short of its target.
    Step(59);  // one second more: 1 - 0.5 * 0.95^60
    EXPECT_NEAR(p->TempAmount, 1 - 0.5f * std::pow(1 - 3 * Frame, 60.0f), 1e-4);
    EXPECT_LT(p->TempAmount, 1);

    p->Vertical = true;
    p->TempAmount = 0.25f;
    // A quarter-full vertical bar starts at y = 55 and is 5 high, so it ends at 60, the bottom
    // edge of a bar that spans 40 to 60.
    const ProgressBar::FillGeometry g = p->Geometry(1000, 500);
    EXPECT_NEAR(g.fill.y, (0.1f - 0.02f + 0.04f * 0.75f) * 500, 1e-3) << "fills from the bottom";
    EXPECT_NEAR(g.fill.height, 0.04f * 0.25f * 500, 1e-3);
    EXPECT_EQ(g.texCoords, Rect(0, 0, 1, 0.25f));
}

TEST_F(OverlayTest, TheFadeStartsBlackClearsAtItsSpeedDrawsOnTopAndRestartsFromBlack) {
    auto* fade = Make<FadeSystem>("FadeSystem");
    auto* p = Make<ProgressBar>();  // depth 7, drawn under the fade's depth 1
    p->BarBack1 = &back;
    p->Bar1 = &bar;
    Step();
    EXPECT_EQ(FadeSystem::CurrentFadeSystem, fade);
    fade->StartFadeIn(0.5f);
    StepFor(1);
    EXPECT_NEAR(fade->alpha, 0.5f, 0.01f);
    const auto c = GUI::Commands();
    // The cover may stand at either end of the command list, so it is picked by its depth rather
    // than by its place.
    const GuiCommand& cover = c.front().depth == FadeSystem::Depth ? c.front() : c.back();
    EXPECT_EQ(cover.depth, FadeSystem::Depth);
    EXPECT_EQ(cover.rect, Rect(0, 0, 1000, 500));
    EXPECT_EQ(cover.color.r, 0);
    EXPECT_NEAR(cover.color.a, fade->alpha, 1e-6);

    fade->StartFadeIn(0.5f);  // over the running fade
    EXPECT_EQ(fade->alpha, 1);
    // Two seconds are 120 frames; 2.02 s rounds to 121, one spare frame against rounding in the
    // summed alpha.
    StepFor(2.02f);
    EXPECT_EQ(fade->state, 0) << "speed 0.5 clears the screen in 2 s";
    // One more frame is run so that the commands examined come from a frame that began with the
    // fade already idle.
    Step();
    for (const GuiCommand& command : GUI::Commands()) EXPECT_NE(command.depth, FadeSystem::Depth) << "idle: no cover";
}

TEST_F(OverlayTest, FloatingScoresLiveOneSecondAndMatchTextsFour) {
    auto* score = Make<ScorePointText>("score");
    auto* text = Make<MatchText>("text");
    text->Image = &back;
    text->Position = {0.5f, 0.5f};
    text->Size = {0.2f, 0.1f};
    Step(59);
    EXPECT_TRUE(Alive(score->gameObject()));
    // 59 frames fall just short of the score's one second and 61 just past it. The text was made
    // at the same moment, so its own four seconds have been running too.
    Step(2);
    EXPECT_EQ(GameObject::Find("score"), nullptr) << "deltaY from 0 reaches -1 after a second";
    ASSERT_FALSE(GUI::Commands().empty());
    EXPECT_EQ(GUI::Commands().back().rect, Rect(400, 225, 200, 50));
    // 61 + 174 frames is about 3.92 s, still inside the text's four seconds; the 12 frames after
    // that bring it to 4.12 s.
    StepFor(2.9f);
    EXPECT_NE(GameObject::Find("text"), nullptr);
    StepFor(0.2f);
    EXPECT_EQ(GameObject::Find("text"), nullptr);
}

// The two checks bracket the closing time, at 114 frames (1.9 s) and 126 frames (2.1 s), so the
// test doesn't hang on the exact frame.
TEST_F(OverlayTest, TheGoalPopUpClosesItselfAfterTwoSeconds) {
    Make<PopUpUI_Goal>("PopUp");
    StepFor(1.9f);
    EXPECT_NE(GameObject::Find("PopUp"), nullptr);
    StepFor(0.2f);
    EXPECT_EQ(GameObject::Find("PopUp"), nullptr);
}

TEST_F(OverlayTest, TheSplashShowsTwoPicturesFourSecondsEachFadingInThenLoadsTheMenu) {
    engine::SceneManager::Register("MainMenu", [] { GameObject::Create("Menu"); });
    auto* fade = Make<FadeSystem>("FadeSystem");
    auto* splash = Make<SplashControl>("Splash");
    engine::Texture2D first(2, 2), second(2, 2);
    splash->Screens = {&first, &second};
    Step(2);
    EXPECT_EQ(splash->ScreenNum, 0);
    EXPECT_EQ(fade->state, 1);
    EXPECT_TRUE(Shows(&first));
    StepFor(4.05f);
    EXPECT_EQ(splash->ScreenNum, 1);
    // The fade is nearly black again because the change of picture restarts it. Had it kept
    // running from the first picture, four seconds would have brought it far lower.
    EXPECT_GT(fade->alpha, 0.9f) << "the second picture fades in again";
    EXPECT_TRUE(Shows(&second));
    EXPECT_FALSE(Shows(&first));
    // The waits add up to 488 frames, about 8.13 s, just over two pictures of four seconds.
    // Running out of pictures is what loads the menu.
    StepFor(4.05f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
}

TEST_F(OverlayTest, TheOlderLoadingScreenHoldsTheSceneBackForFiveSecondsAndLogsProgress) {
    engine::SceneManager::Register("Gameplay", [] { GameObject::Create("Pitch"); });
    auto* loading = Make<LoadingScreen>("Loading");
    engine::Texture2D square(2, 2);
    loading->Square = &square;
    engine::Debug::Capture log;
    StepFor(4.9f);
    EXPECT_NE(GameObject::Find("Loading"), nullptr);
    // Progress stops at 0.9 while the scene is held back, so Pitch appears only after the five
    // seconds, however soon loading is done.
    EXPECT_FLOAT_EQ(loading->Loading, 0.9f) << "loaded, waiting to be let in";
    EXPECT_TRUE(log.Contains("0.9\n"));
    const auto c = GUI::Commands();
    ASSERT_EQ(c.size(), 2u) << "only the textures it was given: the progress track and its fill";
    EXPECT_EQ(c[0].color, engine::Color::black());
    // The track is 0.4 of the screen wide, 400 pixels, and the fill covers 0.9 of it, 360 pixels.
    EXPECT_NEAR(c[1].rect.width, 0.9f * 0.4f * 1000, 1e-3);
    StepFor(0.3f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_NE(GameObject::Find("Pitch"), nullptr);
}

TEST_F(OverlayTest, TheGoalEffectIsMadeFromItsTemplateAndRemovedAfterFiveSeconds) {
    auto* content = Make<GlobalContent>("GlobalContent");
    content->GoalGUIEffect1 = engine::Template("GoalEffect", [] { return GameObject::Create("GoalEffect"); });
    Step();
    EXPECT_EQ(GlobalContent::MainGlobalContent, content);
    // The index counts from 0 although the field's name ends in 1, so 1 is out of range and must
    // create nothing.
    content->CreateGUIEffect(1);
    EXPECT_EQ(GameObject::Find("GoalEffect"), nullptr) << "only effect 0 exists";
    content->CreateGUIEffect(0);
    EXPECT_NE(GameObject::Find("GoalEffect"), nullptr);
    StepFor(4.9f);
    EXPECT_NE(GameObject::Find("GoalEffect"), nullptr);
    StepFor(0.2f);
    EXPECT_EQ(GameObject::Find("GoalEffect"), nullptr);
}

}  // namespace
