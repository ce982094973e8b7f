// Pointers on the canvas: the topmost graphic takes a pointer and hands it to the nearest
// control above it; a click needs press and release on the same control; state tints; the
// slider follows a drag; scripts click buttons by name.
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/UiBuilder.h"
#include "platform/input/InputScript.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

// Sets up one canvas at a scale of one pixel per unit, and notes the name of each clicked button
// in clicks, in order.
class CanvasInputTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Screen::width = 1600;
        Screen::height = 900;  // canvas units are pixels: positions read straight
        canvas = UiBuilder::CreateCanvas("Canvas");
    }
    // A button whose rectangle spans (x, y) .. (x + w, y + h) in GUI pixels (top left origin).
    Button* MakeButton(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        // The anchor is the canvas's top left corner and canvas y points up, so a distance down
        // from the top is passed as a negative y.
        RectTransform* rt = UiBuilder::Anchored(name, parent ? parent : canvas->transform(), {0, 1}, {x, -y}, {w, h});
        // Pointers hit graphics and not controls, so the button needs an image even without a
        // sprite.
        UiBuilder::AddImage(rt, nullptr);
        Button* b = UiBuilder::AddButton(rt);
        // The name is captured by value because the listener outlives this call.
        b->onClick.AddListener("record", [this, name] { clicks.push_back(name); });
        return b;
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(CanvasInputTest, TheTopmostGraphicTakesThePointerAndPassesItToTheControlAboveIt) {
    Button* below = MakeButton("Below", 100, 100, 200, 100);
    Button* above = MakeButton("Above", 150, 120, 200, 100);  // later sibling: drawn over Below
    RectTransform* label = UiBuilder::Anchored("Label", above->transform(), {0.5f, 0.5f}, {0, 0}, {50, 20});
    UiBuilder::AddImage(label, nullptr);  // a child graphic: its hits go to Above
    Step();
    // Below spans x 100 to 300 and y 100 to 200, Above x 150 to 350 and y 120 to 220. So (120,
    // 110) lies in Below alone, (200, 150) in both, and (250, 170) is the middle of Above and of
    // its label.
    EXPECT_EQ(CanvasSystem::HandlerAt({120, 110}), below);
    EXPECT_EQ(CanvasSystem::HandlerAt({200, 150}), above) << "the overlap belongs to the later sibling";
    EXPECT_EQ(CanvasSystem::HandlerAt({250, 170}), above) << "through the child label";
    EXPECT_EQ(CanvasSystem::HandlerAt({500, 500}), nullptr);

    // The label is switched off as well, because a hit on it would still be handed up to Above.
    above->gameObject()->GetComponent<Image>()->raycastTarget = false;
    label->gameObject()->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(CanvasSystem::HandlerAt({200, 150}), below) << "graphics that take no pointers let them through";

    Canvas* front = UiBuilder::CreateCanvas("Front", 5);
    Button* cover = MakeButton("Cover", 0, 0, 1600, 900, front->transform());
    // The new canvas has to be laid out by a frame before its button can be hit.
    Step();
    EXPECT_EQ(CanvasSystem::HandlerAt({120, 110}), cover) << "a canvas of higher sorting order is on top";
}

TEST_F(CanvasInputTest, AClickNeedsPressAndReleaseOnTheSameShowingInteractableButton) {
    Button* a = MakeButton("A", 100, 100, 100, 50);
    Button* b = MakeButton("B", 300, 100, 100, 50);
    Step();
    Click({150, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    clicks.clear();
    // Starts inside A (x 100 to 200) and ends inside B (x 300 to 400), so neither button gets both
    // halves of a click.
    Drag({150, 120}, {350, 120});
    EXPECT_TRUE(clicks.empty()) << "pressed on A, released on B";
    a->interactable = false;
    Click({150, 120});
    EXPECT_TRUE(clicks.empty()) << "not interactable";
    b->gameObject()->SetActive(false);
    Click({350, 120});
    EXPECT_TRUE(clicks.empty()) << "hidden";

    // The height is turned over: 900 - 120 = 780 from the bottom is 120 from the top, inside B.
    // The touch goes down while B is still hidden, but B is showing again by the time Step handles
    // the press.
    Input::SetTouch(1, {360, 900 - 120}, true);  // touches count from the bottom left too
    b->gameObject()->SetActive(true);
    Step();
    Input::SetTouch(1, {360, 900 - 120}, false);
    Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"B"}) << "a tap";
}

TEST_F(CanvasInputTest, AClickOrTapShorterThanAFrameStillClicks) {
    MakeButton("Pause", 100, 100, 100, 50);
    Step();
    MouseAt(150, 120);
    MouseButton(true);
    // Press and release both arrive before the frame runs. Looking just at the button's state
    // during the frame would find it up and miss the click, so the changes themselves must be
    // kept; the touch below is the same case.
    MouseButton(false);
    Step();
    Input::SetTouch(1, {150, 900 - 120}, true);
    Input::SetTouch(1, {150, 900 - 120}, false);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Pause"}));
}

TEST_F(CanvasInputTest, TheTargetGraphicIsTintedByTheButtonsState) {
    Button* button = MakeButton("A", 100, 100, 100, 50);
    const Image* image = button->gameObject()->GetComponent<Image>();
    Step();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    MouseAt(150, 120);
    Step(2);
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    MouseButton(true);
    Step(2);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    MouseButton(false);
    // The pointer still rests on the button, so this also shows that the disabled colour wins over
    // the highlighted one.
    button->interactable = false;
    Step(2);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    // The state's tint is kept apart from the image's own colour and multiplied in for drawing, so
    // a change of state does not overwrite the colour.
    EXPECT_EQ(image->FinalColor(), image->color * button->colors.disabledColor);
}

TEST_F(CanvasInputTest, ScriptsClickShowingInteractableButtonsByName) {
    Button* pause = MakeButton("BtnPause", 0, 0, 10, 10);
    MakeButton("BtnHidden", 0, 0, 10, 10)->gameObject()->SetActive(false);
    Step();
    InputScript script;
    std::string error;
    // All three commands are due at 0, so the single Apply(0) below runs them. A hidden button and
    // one that does not exist are reported in the same words.
    ASSERT_TRUE(script.Parse("0 click BtnPause\n0 click BtnHidden\n0 click BtnMissing\n", error)) << error;
    Debug::Capture log;
    script.Apply(0);
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnPause"});
    EXPECT_TRUE(log.Contains("no button 'BtnHidden' is showing"));
    EXPECT_TRUE(log.Contains("no button 'BtnMissing' is showing"));
    pause->interactable = false;
    // The button is showing this time, so it is the interactable flag that makes the call return
    // false.
    EXPECT_FALSE(CanvasSystem::ClickButton("BtnPause"));
}

TEST_F(CanvasInputTest, ASliderFollowsTheDragAlongItsTrackAndReportsChanges) {
    Slider* slider = UiBuilder::CreateSlider("Slider", canvas->transform(), {0, 1}, {100, -100}, {420, 20},
                                             Color::gray(), Color::white(), Color::white());
    std::vector<float> values;
    slider->onValueChanged.AddListener("record", [&](float v) { values.push_back(v); });
    Step();
    // The handle runs over the track inset by half the slider's height: x from 110 to 510.
    MouseAt(210, 110);
    MouseButton(true);
    Step();
    // The handle's travel is 400 pixels starting at x 110, so x 210 is (210 - 110) / 400 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
    MouseAt(900, 300);  // dragged past the end, and off the slider
    // The button is still down, so the slider keeps the drag although the pointer has left it, and
    // the value stops at the end of the range.
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    MouseButton(false);
    Step();
    // One report for the press at 0.25 and one for the drag to 1; the release changes nothing and
    // so adds none.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 1.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);

    slider->SetValue(1.0f);
    EXPECT_EQ(values.size(), 2u) << "no change, no call";
    slider->wholeNumbers = true;
    // The range is widened first so that 3.6 lies within it; whole numbers then round it to 4.
    slider->maxValue = 10;
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
}

TEST_F(CanvasInputTest, AMaskCutsOffPointersOutsideIt) {
    RectTransform* viewport = UiBuilder::Anchored("Viewport", canvas->transform(), {0, 1}, {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    MakeButton("Row", 0, 150, 400, 100, viewport->transform());  // spans past the mask's bottom and right
    Step();
    // The mask covers x and y from 0 to 200 and the row reaches x 400 and y 250. All three points
    // are on the row, but (300, 170) is past the mask's right edge and (100, 220) past its bottom.
    EXPECT_NE(CanvasSystem::HandlerAt({100, 170}), nullptr);
    EXPECT_EQ(CanvasSystem::HandlerAt({300, 170}), nullptr);
    EXPECT_EQ(CanvasSystem::HandlerAt({100, 220}), nullptr);
}

}  // namespace
}  // namespace engine::test
