// The older menu kit: the button's slide-in and input, the menu's name rule and close, and the
// entrance animation's fixed length.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/older/ButtonOld.h"
#include "menus/older/Menu.h"
#include "menus/older/MenuControl.h"
#include "menus/older/UIAnimation.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/Image.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/PopUpUI_Goal.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Varnel::Dorvalo::UI;

// Runs the older kit's buttons, menus, entrance animation and goal pop-up headless, a frame at a
// time. The fixture clears world and input before and after each test, so a test builds its own
// objects, sets input or fields, steps frames and reads the components' public state. Input has to
// be set before the Step that should see it. With a fixed frame length, delays in seconds turn
// into frame counts; the entrance test passes its own lengths instead.
constexpr float Frame = 1.0f / 60.0f;

class OlderKit : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Input::Reset();
        // Each frame takes its input through this hook, so a button set down before a Step is a
        // new press in that frame and a held one in the next.
        engine::FrameLoop::hooks().inputSnapshot = [] { engine::Input::Snapshot(); };
        // With this size the pixel (500, 250) used by PointAtCentre is (0.5, 0.5) in the screen
        // fractions that buttons are placed in.
        engine::Screen::width = 1000;
        engine::Screen::height = 500;
        engine::Time::timeScale = 1;
        engine::GuiLayer::Install();
    }
    void TearDown() override {
        // Touch mode is global state; left on, it would send the next test's mouse input down the
        // touch path.
        engine::PlatformInfo::SetTouch(false);
        engine::World::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(Frame);
    }
    // A button centred at (0.5, 0.5) of the screen, a fifth of it wide and high.
    static ButtonOld* MakeButton(Vector3 slideDelta = Vector3::zero()) {
        GameObject* object = GameObject::Create("Button");
        object->transform()->localPosition = {0.5f, 0.5f, 0};
        object->transform()->localScale = {0.2f, 0.2f, 1};
        auto* button = object->AddComponent<ButtonOld>();
        button->SlideDelta = slideDelta;
        return button;
    }
    // Mouse or finger over the button's centre (input y runs up from the bottom).
    static void PointAtCentre() { engine::Input::SetMousePosition({500, 250}); }
};

TEST_F(OlderKit, AButtonSlidesInAfterItsDelayAtItsSpeed) {
    // With no delta there is nothing to slide, so this button is in place from the first frame and
    // serves as the control.
    ButtonOld* still = MakeButton();
    ButtonOld* sliding = MakeButton({0.5f, 0, 0});  // delay 0.5 s, then 1 / 4 s to arrive
    Step(1);
    EXPECT_EQ(still->SlideFactor, 0);
    EXPECT_EQ(sliding->SlideFactor, 1);
    // The position is the resting place plus SlideFactor times the delta: 0.5 + 1 x 0.5 = 1.0
    // while it waits.
    EXPECT_FLOAT_EQ(sliding->transform()->localPosition.x, 1.0f);
    // Stops just short of the 0.5 s delay, counting the frame already run.
    Step(int(0.5f / Frame) - 2);
    EXPECT_FLOAT_EQ(sliding->transform()->localPosition.x, 1.0f);  // still waiting
    // Makes up the frames held back above, then runs to just short of arrival at about 0.75 s,
    // delay and slide together.
    Step(2 + int(0.25f / Frame) - 2);
    EXPECT_GT(sliding->SlideFactor, 0.01f);  // nearly there
    Step(3);
    EXPECT_FLOAT_EQ(sliding->SlideFactor, 0);
    EXPECT_FLOAT_EQ(sliding->transform()->localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(still->transform()->localPosition.x, 0.5f);
}

TEST_F(OlderKit, MouseClicksOnTheDownFrameTouchesWhenTheFingerLeaves) {
    ButtonOld* button = MakeButton();
    int events = 0;
    // Counts the event apart from the Clicked flag, because the two input paths differ in which of
    // them they use.
    button->ButtonClicked.AddListener("count", [&] { ++events; });
    PointAtCentre();
    Step(1);
    EXPECT_TRUE(button->Hover);
    engine::Input::SetMouseButton(0, true);
    Step(1);
    EXPECT_TRUE(button->Clicked);
    EXPECT_EQ(events, 1);
    // The button is still down but no longer newly down, so Clicked drops and Hold takes over.
    Step(1);
    EXPECT_FALSE(button->Clicked);
    EXPECT_TRUE(button->Hold);
    engine::Input::SetMouseButton(0, false);

    // From here the button follows the finger: Pressed marks the frame it lands, and Clicked waits
    // until it has left.
    engine::PlatformInfo::SetTouch(true);
    engine::Input::SetTouch(1, {500, 250}, true);
    Step(1);
    EXPECT_TRUE(button->Pressed);
    EXPECT_FALSE(button->Clicked);
    Step(1);
    EXPECT_FALSE(button->Pressed);
    EXPECT_FALSE(button->Clicked);  // held on the button: no click yet
    engine::Input::SetTouch(1, {500, 250}, false);
    int clicks = 0;
    // Does not fix which frame brings the click, only that Clicked is true in exactly one of the
    // three.
    for (int i = 0; i < 3; ++i) {
        Step(1);
        clicks += button->Clicked ? 1 : 0;
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events, 1);  // the touch path reports through Clicked only
}

TEST_F(OlderKit, AnInactiveButtonNeverReportsInput) {
    ButtonOld* button = MakeButton();
    button->InActive = true;
    PointAtCentre();
    engine::Input::SetMouseButton(0, true);
    // Two frames cover both the down frame, where Clicked would show, and the next, where Hold
    // would.
    Step(2);
    EXPECT_FALSE(button->Hover);
    EXPECT_FALSE(button->Clicked);
    EXPECT_FALSE(button->Hold);
}

// Duplicate names become name1, name2, ...; each rebuild counts from 1 again.
TEST_F(OlderKit, DuplicateImageNamesAreNumberedFromOneOnEachRebuild) {
    GameObject* panel = GameObject::Create("Menu");
    std::vector<engine::Image*> images;
    // The first Flag keeps its name and only the later ones are numbered; Badge is unique and
    // stays as it is.
    for (const char* name : {"Flag", "Flag", "Badge", "Flag"})
        images.push_back(GameObject::Create(name, panel->transform())->AddComponent<engine::Image>());
    auto* menu = panel->AddComponent<Menu>();
    menu->Images = images;
    menu->UpdateImageList();
    EXPECT_EQ(images[1]->gameObject()->name, "Flag1");
    EXPECT_EQ(images[3]->gameObject()->name, "Flag2");
    // The list is keyed by name, so four entries for four images show that no two names collided.
    EXPECT_EQ(menu->ImagesList.size(), 4u);
    EXPECT_EQ(menu->ImagesList.at("Flag2"), images[3]);
    // Makes a new duplicate of the first image's name; a counter running on from the last rebuild
    // would call it Flag3.
    images[2]->gameObject()->name = "Flag";
    menu->UpdateImageList();
    EXPECT_EQ(images[2]->gameObject()->name, "Flag1");  // the counter restarted
}

TEST_F(OlderKit, AnEntranceTakesTwentyFiveFramesWhateverTheFrameTime) {
    // Twenty-five frames last about 0.83 s at the first rate and 0.17 s at the second, so the
    // animation must advance by frames and not by elapsed time.
    for (float frame : {1.0f / 30, 1.0f / 144}) {
        engine::World::Reset();
        GameObject* card = GameObject::Create("Card");
        // A scale other than 1 shows that the card grows back to its own size.
        card->transform()->localScale = {2, 2, 2};
        auto* grow = card->AddComponent<UIAnimation>();
        grow->AnimType = AnimationTypes::Grow;
        engine::FrameLoop::RunFrame(frame);  // first frame: posed at nothing, started
        EXPECT_EQ(card->transform()->localScale, Vector3::zero());
        int frames = 0;
        while (grow->Play || frames == 0) {
            engine::FrameLoop::RunFrame(frame);
            // An animation that never ends leaves with 101 frames and fails the count below
            // instead of hanging the run.
            if (++frames > 100) break;
        }
        EXPECT_EQ(frames, 25) << frame;
        EXPECT_FLOAT_EQ(grow->Timer, 1);
        EXPECT_EQ(card->transform()->localScale, Vector3(2, 2, 2));
    }
}

// The goal pop-up is an older-kit menu: it closes as menus close, and the controller forgets it.
TEST_F(OlderKit, TheGoalPopUpClosesThroughTheMenuKit) {
    engine::Template::Register("PopUpTemplate", [] { return GameObject::Create("PopUp")->AddComponent<PopUpUI_Goal>()->gameObject(); });
    engine::World::BeginBuild();  // the scene fills the controller before it wakes
    auto* control = GameObject::Create("MenuControl")->AddComponent<MenuControl>();
    control->Menus = {{"PopUpUI_Goal", engine::Template::Named("PopUpTemplate")}};
    engine::World::EndBuild();
    Step(1);
    Menu* popUp = control->ShowMenu("PopUpUI_Goal");
    ASSERT_NE(popUp, nullptr);
    // The template builds an object called PopUp; the shown copy carries the name it was asked for
    // by.
    EXPECT_EQ(popUp->gameObject()->name, "PopUpUI_Goal");
    EXPECT_TRUE(control->OpenMenuList.contains("PopUpUI_Goal"));
    // The two extra frames cover the rounding down of the division and the frame in which the
    // close is carried out.
    Step(int(PopUpUI_Goal::CloseDelay / Frame) + 2);
    EXPECT_FALSE(control->OpenMenuList.contains("PopUpUI_Goal"));
    EXPECT_EQ(GameObject::Find("PopUpUI_Goal"), nullptr);
}

}  // namespace
