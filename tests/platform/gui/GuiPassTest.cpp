// The immediate-mode pass: draw order by depth then call order, state reset each pass, and
// buttons that fire on the release of a press that began inside them, by mouse or touch.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture2D.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

// Runs immediate-mode GUI calls inside real frames and checks the commands, batches and button
// results they leave. A test hands a lambda to a component, which calls it in each GUI pass; the
// test then steps frames and reads the commands of the latest pass or the variables the lambda
// captured. Colour, depth and skin are shared by all callers, so a lambda sets what it needs
// itself. The lambdas capture locals by reference, so no frame may run once the test body has
// ended.
class OnGuiCall : public Component {
public:
    // May be empty, in which case the pass draws nothing for this component.
    std::function<void()> call;
    void OnGUI() override {
        if (call) call();
    }
};

class GuiPassTest : public GuiTest {
protected:
    // Each call gets an object of its own, and objects draw in the order they were added when
    // depths are equal.
    OnGuiCall* Add(std::function<void()> call) {
        auto* c = GameObject::Create("gui")->AddComponent<OnGuiCall>();
        c->call = std::move(call);
        return c;
    }
};

TEST_F(GuiPassTest, LowerDepthDrawsOnTopAndEqualDepthsKeepCallOrder) {
    Texture2D a(2, 2), b(2, 2), c(2, 2);
    Add([&] { GUI::depth = 5; GUI::DrawTexture(Rect(0, 0, 10, 10), &a); });
    Add([&] { GUI::depth = 1; GUI::DrawTexture(Rect(0, 0, 10, 10), &b); });
    Add([&] { GUI::depth = 5; GUI::DrawTexture(Rect(0, 0, 10, 10), &c); });
    Step(2);  // components start on their first frame and draw from then on
    DrawList list;
    GuiLayer::BuildDrawList(list);
    // Three different textures cannot share a batch, so the order of batches is the draw order:
    // depths 5, 1, 5 for a, b, c become a, c, b.
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].texture, &a);
    EXPECT_EQ(list.batches()[1].texture, &c);
    EXPECT_EQ(list.batches()[2].texture, &b) << "depth 1 is drawn last, over depth 5";
}

TEST_F(GuiPassTest, EachPassStartsWhiteAtDepthZeroWithTheDefaultSkin) {
    Texture2D t(2, 2);
    GUISkin own = GUISkin::MakeDefault();
    Add([&] {
        GUI::DrawTexture(Rect(0, 0, 1, 1), &t);
        // Changed after the drawing, so only a later pass could show these values, and only if
        // they were not reset.
        GUI::color = Color::red();
        GUI::depth = 3;
        GUI::skin = &own;
    });
    // The first frame starts the component and the next two draw, so the last pass follows one
    // that left red, depth 3 and another skin behind.
    Step(3);
    // Two passes have drawn, yet one command remains: each pass starts with an empty list.
    ASSERT_EQ(GUI::Commands().size(), 1u);
    EXPECT_EQ(GUI::Commands()[0].color, Color::white());
    EXPECT_EQ(GUI::Commands()[0].depth, 0);
    // The skin is back to the default outside the pass too, so it does not keep pointing at a
    // local that is about to go.
    EXPECT_EQ(GUI::skin, &GUISkin::Default());

    GUI::DrawTexture(Rect(0, 0, 1, 1), &t);  // between passes: dropped
    EXPECT_EQ(GUI::Commands().size(), 1u);
}

TEST_F(GuiPassTest, LabelsTakeTheStyleSizeOrTheSkinDefaultAndWrapAtTheirWidthWhenAsked) {
    const GUIStyle plain;  // not the shared skin's label: other components change that one
    GUIStyle big;
    big.fontSize = 40;
    big.fontStyle = FontStyle::Bold;
    big.alignment = TextAnchor::MiddleRight;
    big.wordWrap = true;
    big.padding = {5, 5, 0, 0};
    Add([&] {
        GUI::color = Color(1, 1, 1, 0.5f);
        GUI::Label(Rect(0, 0, 200, 50), "plain", plain);
        GUI::Label(Rect(0, 0, 200, 50), "styled", big);
        GUI::Label(Rect(0, 0, 200, 50), "");  // nothing to draw
    });
    Step(2);
    const auto commands = GUI::Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].textStyle.pixelSize, GUISkin::Default().defaultFontSize);
    // A width of 0 means the text is not wrapped.
    EXPECT_EQ(commands[0].textStyle.wrapWidth, 0);
    EXPECT_EQ(commands[0].color, Color(1, 1, 1, 0.5f)) << "white text times the GUI colour";
    EXPECT_EQ(commands[1].text, "styled");
    EXPECT_EQ(commands[1].textStyle.pixelSize, 40);
    EXPECT_TRUE(commands[1].textStyle.bold);
    EXPECT_EQ(commands[1].alignment, TextAnchor::MiddleRight);
    // Padding of 5 on the left and right moves x to 5 and leaves 200 - 10 = 190, which is also the
    // wrap width.
    EXPECT_EQ(commands[1].rect, Rect(5, 0, 190, 50));
    EXPECT_EQ(commands[1].textStyle.wrapWidth, 190);
}

TEST_F(GuiPassTest, AButtonFiresWhenAPressThatBeganInsideEndsInside) {
    const Rect button(100, 100, 80, 40);
    std::vector<int> fired;
    Add([&] {
        if (GUI::Button(button, "Go")) fired.push_back(Time::frameCount);
    });
    // The component needs this frame to start; without it the first press would come before the
    // button exists.
    Step();
    struct Case {
        Vector2 down, up;
        bool fires;
    };
    // In GUI coordinates the button covers x 100 to 180 and y 100 to 140.
    const Case cases[] = {
        {{120, 110}, {150, 130}, true},   // inside to inside (the mouse y is flipped for the GUI)
        {{20, 20}, {150, 130}, false},    // began outside
        {{120, 110}, {300, 300}, false},  // left before the release
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a click counted earlier cannot hide a missing one.
        fired.clear();
        MouseAt(c.down.x, c.down.y);
        MouseButton(true);
        Step();
        EXPECT_TRUE(fired.empty()) << "nothing on the press";
        MouseAt(c.up.x, c.up.y);
        MouseButton(false);
        Step();
        EXPECT_EQ(fired.size(), c.fires ? 1u : 0u) << "down (" << c.down.x << ", " << c.down.y << ")";
    }
    fired.clear();
    // Touches count from the bottom left and are not flipped by a helper here: on a screen 720
    // high, 605 is GUI y 115, inside the button. The press and the release need a frame each.
    Input::SetTouch(3, {130, float(Screen::height) - 115}, true);
    Step();
    Input::SetTouch(3, {130, float(Screen::height) - 115}, false);
    Step();
    EXPECT_EQ(fired.size(), 1u) << "a tap on a touch screen";
}

TEST_F(GuiPassTest, ADisabledButtonShowsFadedAndNeverFires) {
    const Rect button(0, 0, 100, 100);
    int fired = 0;
    Add([&] {
        GUI::enabled = false;
        if (GUI::Button(button, "No")) ++fired;
    });
    Step();
    // Pressed and released inside, which would fire an enabled button.
    Click({50, 50});
    EXPECT_EQ(fired, 0);
    ASSERT_FALSE(GUI::Commands().empty());
    // White at full alpha is drawn at half.
    EXPECT_FLOAT_EQ(GUI::Commands()[0].color.a, 0.5f);
}

}  // namespace
}  // namespace engine::test
