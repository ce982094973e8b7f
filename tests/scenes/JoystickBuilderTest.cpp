// The touch joystick in a real stadium: touches and a held mouse where the pad and the buttons
// are drawn reach the match input at every aspect ratio, the layout fits the screen beside the
// HUD, and a hidden joystick (with everything it draws) gives no input.
#include <functional>
#include <vector>

#include "gameplay/InputControl.h"
#include "gameplay/JoystickButton.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

using engine::Input;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

struct ScreenSize {
    int width, height;
};
// Desktop 16:9, a phone held sideways (19.5:9) and a 4:3 tablet.
constexpr ScreenSize Screens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

class JoystickBuilderTest : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        engine::PlatformInfo::SetTouch(true);
    }
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
        engine::Screen::Reset();
        StadiumMatch::TearDown();
    }

    // The stadium past its intro with the joystick up and laid out on the current screen.
    void LoadToKickOff() {
        Load();
        SkipIntro();
        SettleOnScreen();
        joystick = UI::Joystick::GeneralJoystick;
        ASSERT_TRUE(JoystickShown());
    }

    // A frame to lay the canvas out, one for the colliders to follow it, and a physics step.
    void SettleOnScreen() { Step(4); }

    static void UseScreen(ScreenSize size) {
        engine::Screen::width = size.width;
        engine::Screen::height = size.height;
    }

    static const RectTransform& Drawn(const engine::Transform* shape) {
        return *shape->gameObject()->GetComponent<RectTransform>();
    }

    // The input point (pixels, y up) `offset` canvas units from a drawn shape's middle.
    static Vector2 PointOn(const engine::Transform* shape, Vector2 offset = {}) {
        const RectTransform& rt = Drawn(shape);
        const Vector2 gui = rt.localToScreen().Apply(rt.rect().center());
        const float scale = rt.canvasScale();
        return {gui.x + offset.x * scale, float(engine::Screen::height) - gui.y + offset.y * scale};
    }

    static const InputControl& Sampled() { return *InputControl::m_Current; }

    UI::Joystick* joystick = nullptr;
};

// One finger, or the left mouse button of a desktop run as a touch build.
struct Pointer {
    const char* name;
    std::function<void(Vector2, bool)> press;
};

const Pointer Pointers[] = {
    {"touch", [](Vector2 at, bool down) { Input::SetTouch(1, at, down); }},
    {"mouse", [](Vector2 at, bool down) {
         Input::SetMousePosition(at);
         Input::SetMouseButton(0, down);
     }},
};

TEST_F(JoystickBuilderTest, PadSteersAndButtonBPressesOnceThenHoldsWhereverTheScreenTakesThem) {
    LoadToKickOff();
    for (const ScreenSize& size : Screens) {
        UseScreen(size);
        SettleOnScreen();
        for (const Pointer& pointer : Pointers) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " " << pointer.name);
            ASSERT_TRUE(JoystickShown());

            const Vector2 padRight = PointOn(joystick->StickBack->ButtonShape, {80, 0});
            pointer.press(padRight, true);
            Step(3);
            EXPECT_NEAR(Sampled().MoveDirection.x, 1, 1e-3f);
            EXPECT_NEAR(Sampled().MoveDirection.z, 0, 1e-3f);
            EXPECT_NEAR(joystick->Stick->localPosition.x, UI::Joystick::KnobLimit, 0.05f);
            // A lifted finger is still seen in its last frame; the sampler reads the stick a frame
            // after the joystick, which reads the pad a frame after the pad.
            pointer.press(padRight, false);
            Step(4);
            EXPECT_EQ(Sampled().MoveDirection, Vector3::zero());

            const Vector2 onB = PointOn(joystick->ButtonB->ButtonShape);
            pointer.press(onB, true);
            int pressedFrames = 0, heldAfterPress = 0, framesAfterPress = 0;
            for (int frame = 0; frame < 8; ++frame) {
                Step(1);
                pressedFrames += Sampled().ButtonPressed[1] ? 1 : 0;
                if (pressedFrames == 0) continue;
                ++framesAfterPress;
                heldAfterPress += Sampled().ButtonDown[1] ? 1 : 0;
                EXPECT_FALSE(Sampled().ButtonDown[0] || Sampled().ButtonDown[2] || Sampled().ButtonDown[3] ||
                             Sampled().ButtonDown[4]);
            }
            EXPECT_EQ(pressedFrames, 1);
            EXPECT_GE(framesAfterPress, 6);
            EXPECT_EQ(heldAfterPress, framesAfterPress);
            pointer.press(onB, false);
            Step(3);
            EXPECT_FALSE(Sampled().ButtonDown[1]);
        }
    }
}

TEST_F(JoystickBuilderTest, LayoutFitsEveryScreenApartFromItselfAndTheHud) {
    LoadToKickOff();
    std::vector<const engine::Transform*> shapes;
    for (const UI::JoystickButton* b :
         {joystick->StickBack, joystick->ButtonA, joystick->ButtonB, joystick->ButtonC, joystick->ButtonD, joystick->ButtonE})
        shapes.push_back(b->ButtonShape);
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    for (const ScreenSize& size : Screens) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        UseScreen(size);
        SettleOnScreen();
        std::vector<Rect> placed;
        for (const engine::Transform* shape : shapes) placed.push_back(Drawn(shape).ScreenBounds());
        for (const char* hud : {"ScoreBar", "PlayerPanel", "BtnPause"}) {
            const engine::GameObject* element = engine::GameObject::Find(hud);
            ASSERT_NE(element, nullptr) << hud;
            placed.push_back(element->GetComponent<RectTransform>()->ScreenBounds());
        }
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_GE(placed[i].xMin(), 0) << i;
            EXPECT_GE(placed[i].yMin(), 0) << i;
            EXPECT_LE(placed[i].xMax(), float(size.width)) << i;
            EXPECT_LE(placed[i].yMax(), float(size.height)) << i;
            for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " " << j;
        }
    }
}

TEST_F(JoystickBuilderTest, MatchControllerShowsAndHidesTheWholeLayoutAndHiddenItGivesNoInput) {
    Load();
    joystick = UI::Joystick::GeneralJoystick;
    const engine::Canvas* canvas = joystick->gameObject()->GetComponentInChildren<engine::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->isActiveAndEnabled()) << "the intro hides the joystick";

    // A tap in the middle of the screen skips the intro; held on, it must not find the joystick's
    // colliders there before they have taken their places.
    while (engine::Time::time < LinedUp) Step(1);
    const Vector2 middle(float(engine::Screen::width) / 2, float(engine::Screen::height) / 2);
    Input::SetTouch(1, middle, true);
    for (int frame = 0; frame < 8; ++frame) {
        Step(1);
        for (int i = 0; i < InputControl::ButtonCount; ++i) EXPECT_FALSE(Sampled().ButtonDown[size_t(i)]) << frame;
        EXPECT_EQ(Sampled().MoveDirection, Vector3::zero()) << frame;
    }
    Input::SetTouch(1, middle, false);
    SettleOnScreen();
    ASSERT_TRUE(JoystickShown());
    ASSERT_TRUE(canvas->isActiveAndEnabled());
    const bool attacking = match->Team1->Attack;
    const auto labels = *UI::Joystick::ButtonLabels(Varnel::Dorvalo::Localization::CurrentLanguage(), attacking);
    const std::array<const UI::JoystickButton*, 2> labelled = {joystick->ButtonA, joystick->ButtonB};
    for (size_t i = 0; i < labelled.size(); ++i) {
        ASSERT_NE(joystick->JoyButtonTexts[i], nullptr);
        EXPECT_EQ(joystick->JoyButtonTexts[i]->transform()->parent(), labelled[i]->ButtonShape);
        EXPECT_EQ(joystick->JoyButtonTexts[i]->text, labels[i]);
    }

    match->PauseGame();
    Step(1);
    ASSERT_FALSE(JoystickShown());
    EXPECT_FALSE(canvas->isActiveAndEnabled());
    Input::SetTouch(1, PointOn(joystick->StickBack->ButtonShape, {80, 0}), true);
    Input::SetTouch(2, PointOn(joystick->ButtonB->ButtonShape), true);
    Step(4);
    for (int i = 0; i < InputControl::ButtonCount; ++i) {
        EXPECT_FALSE(Sampled().ButtonPressed[size_t(i)]) << i;
        EXPECT_FALSE(Sampled().ButtonDown[size_t(i)]) << i;
    }
    EXPECT_EQ(Sampled().MoveDirection, Vector3::zero());
}

}  // namespace
}  // namespace StadiumTest
