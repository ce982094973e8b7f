// Menus by keys and pad: reading order, moves to the nearest control, presses, the cancel
// button, mirrored layouts, and leaving alone the press that opened a screen.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiBuilder.h"
#include "platform/gui/Slider.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

// Two buttons on a top row, one below them, a back button in a corner.
class FocusNavigatorTest : public GuiTest {
protected:
    // The navigator is reached through static calls, so it is reset here or the focus of an
    // earlier test would carry over. The closing frame runs with the menu already up, so that a
    // test's first tap is not taken for the press that opened the screen.
    void SetUp() override {
        GuiTest::SetUp();
        FocusNavigator::Reset();
        canvas = UiBuilder::CreateCanvas("Menu", 5);
        left = Add("Left", {-200, 100});
        right = Add("Right", {200, 100});
        below = Add("Below", {0, -100});
        back = Add("Back", {-560, 380});
        // Escape presses this button wherever the focus is.
        back->cancel = true;
        Step();
    }
    // The layout direction is shared by all canvases, so it is put back here even for tests that
    // never change it.
    void TearDown() override {
        CanvasSystem::SetLayoutDirection(LayoutDirection::LeftToRight);
        FocusNavigator::Reset();
        GuiTest::TearDown();
    }
    // Builds on whatever canvas the member points to at the time. Positions are offsets from the
    // canvas centre with y upward. The listener keeps the name pointer, so the name must outlive
    // the button; string literals do.
    Button* Add(const char* name, Vector2 at) {
        RectTransform* element = UiBuilder::Anchored(name, canvas->transform(), {0.5f, 0.5f}, at, {160, 60});
        UiBuilder::AddImage(element, nullptr);
        Button* button = UiBuilder::AddButton(element);
        button->onClick.AddListener("Count", [this, name] { pressed.push_back(name); });
        return button;
    }
    // One frame per tap, so that each press is handled before the next is queued.
    static void Tap(KeyCode key) {
        Input::TapKey(key);
        Step();
    }
    static void Tap(GamepadButton button) {
        Input::TapPadButton(button);
        Step();
    }
    Canvas* canvas = nullptr;
    Button *left = nullptr, *right = nullptr, *below = nullptr, *back = nullptr;
    // Names in the order their buttons fired.
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigatorTest, KeysMoveInScreenOrderPressAndGoBack) {
    Tap(KeyCode::Return);
    EXPECT_TRUE(pressed.empty()) << "nothing is focused before a direction is pressed";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusNavigator::focused(), back) << "the first press focuses the first control in reading order";
    // From Back at (-560, 380), Left at (-200, 100) is nearer than Right at (200, 100).
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusNavigator::focused(), left);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(FocusNavigator::focused(), right);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(FocusNavigator::focused(), right) << "nothing further right: the focus stays";
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(FocusNavigator::focused(), below);
    Tap(GamepadButton::A);
    Tap(KeyCode::Escape);
    // A presses the focused Below, while Escape reaches Back without the focus having moved there.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Below", "Back"}));
    EXPECT_TRUE(FocusNavigator::ringShown());
}

TEST_F(FocusNavigatorTest, AMirroredLayoutIsNavigatedMirrored) {
    CanvasSystem::SetLayoutDirection(LayoutDirection::RightToLeft);
    // A frame passes between the change of direction and the first key, so the keys act on the
    // mirrored layout.
    Step();
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusNavigator::focused(), back) << "top row first, read from the right";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusNavigator::focused(), left) << "'Left' stands on the right now, first in reading order";
    // Mirroring puts Left at x 200 and Right at x -200, so the left arrow leads to Right.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(FocusNavigator::focused(), right);
}

TEST_F(FocusNavigatorTest, AScreenOpenedByAKeyIgnoresThatKeyAndHidesWhatIsBelow) {
    Tap(KeyCode::DownArrow);
    Canvas* dialog = UiBuilder::CreateCanvas("Dialog", 9);
    // Add uses this member, so Ok lands on the dialog while the four earlier buttons stay on the
    // menu.
    canvas = dialog;
    Button* ok = Add("Ok", {0, 0});
    ok->cancel = true;
    Input::TapKey(KeyCode::Escape);  // the key that opened the dialog, in the same frame
    Step();
    // Ok and Back are both cancel buttons, yet neither answers: Ok because its screen has only
    // just opened, Back because the dialog covers it.
    EXPECT_TRUE(pressed.empty());
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusNavigator::focused(), ok) << "only the topmost canvas takes the focus";
    Tap(KeyCode::Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"Ok"});
}

TEST_F(FocusNavigatorTest, LeftAndRightStepAFocusedSlider) {
    Slider* slider = UiBuilder::CreateSlider("Volume", canvas->transform(), {0.5f, 0.5f}, {0, -300}, {300, 30},
                                             Color::white(), Color::white(), Color::white());
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->SetValue(5);
    Step();
    // Focus is set directly, so the test does not depend on the route to the slider.
    FocusNavigator::Focus(slider);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(slider->value(), 6);
    Tap(GamepadButton::DpadLeft);
    Tap(GamepadButton::DpadLeft);
    // One step is 1 here: 5 goes up to 6, then two steps left give 4.
    EXPECT_EQ(slider->value(), 4);
    Tap(KeyCode::UpArrow);
    // Only left and right are spent on the slider. Up still moves the focus, from y -300 to Below
    // at y -100.
    EXPECT_EQ(FocusNavigator::focused(), below);
}

}  // namespace
}  // namespace engine::test
