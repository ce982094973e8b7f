// Canvas layout: a 900-high canvas whose width follows the screen, anchors that hold an
// element to an edge or a share of its parent at any aspect ratio, pivots, and the object's
// own offset, scale and turn on top.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiBuilder.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

class CanvasLayoutTest : public GuiTest {};

TEST_F(CanvasLayoutTest, AnchorsHoldElementsToEdgesAndSharesAtTwoAspectRatios) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Transform* root = canvas->transform();
    RectTransform* topRight = UiBuilder::Anchored("TopRight", root, {1, 1}, {-20, -10}, {100, 50});
    RectTransform* centre = UiBuilder::Anchored("Centre", root, {0.5f, 0.5f}, {0, 0}, {200, 100});
    RectTransform* leftHalf = UiBuilder::Stretched("LeftHalf", root, 0);
    leftHalf->anchorMax = {0.5f, 1};
    RectTransform* inset = UiBuilder::Stretched("Inset", leftHalf->transform(), 30);

    struct Case {
        int width, height;
        float canvasWidth;  // 900 high, width from the aspect ratio
    };
    for (const Case c : {Case{1280, 720, 1600}, Case{1024, 768, 1200}}) {
        Screen::width = c.width;
        Screen::height = c.height;
        Step();
        const float s = float(c.height) / 900;
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(canvas->size().x, c.canvasWidth, 0.01);
        ExpectRect(topRight->ScreenBounds(), Rect((c.canvasWidth - 120) * s, 10 * s, 100 * s, 50 * s), "top right");
        ExpectRect(centre->ScreenBounds(), Rect((c.canvasWidth / 2 - 100) * s, 400 * s, 200 * s, 100 * s), "centre");
        ExpectRect(leftHalf->ScreenBounds(), Rect(0, 0, c.width / 2.0f, float(c.height)), "left half");
        ExpectRect(inset->ScreenBounds(), Rect(30 * s, 30 * s, (c.canvasWidth / 2 - 60) * s, 840 * s), "inset");
    }
}

TEST_F(CanvasLayoutTest, PivotAnchoredPositionAndTheObjectsOwnTransform) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Screen::width = 1600;
    Screen::height = 900;  // one pixel per canvas unit
    RectTransform* e = UiBuilder::Anchored("E", canvas->transform(), {0, 0}, {100, 100}, {40, 20});
    e->pivot = {1, 1};  // the element hangs down-left from its anchored point
    Step();
    ExpectRect(e->ScreenBounds(), Rect(60, 900 - 100, 40, 20), "pivot at the top right");

    e->transform()->localPosition = Vector3(10, 5, 0);  // slides the element (canvas y is up)
    e->transform()->localScale = Vector3(2, 1, 1);      // about the pivot
    Step();
    ExpectRect(e->ScreenBounds(), Rect(110 - 80, 900 - 105, 80, 20), "moved and stretched");

    e->transform()->localScale = Vector3::one();
    e->transform()->localPosition = Vector3::zero();
    e->transform()->SetLocalEulerAngles({0, 90, 0});  // turned edge-on about the vertical axis
    Step();
    EXPECT_NEAR(e->ScreenBounds().width, 0, 0.01);
    EXPECT_FALSE(e->ContainsScreenPoint({95, 790}));
}

TEST_F(CanvasLayoutTest, HiddenBranchesAreNotLaidOutAndPlainObjectsPassTheirParentsRectThrough) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    GameObject* group = GameObject::Create("Group", canvas->transform());  // no RectTransform
    RectTransform* inside = UiBuilder::Stretched("Inside", group->transform(), 0);
    Step();
    ExpectRect(inside->ScreenBounds(), Rect(0, 0, 1280, 720), "stretched through the plain group");

    RectTransform* hidden = UiBuilder::Anchored("Hidden", canvas->transform(), {0, 0}, {0, 0}, {10, 10});
    hidden->gameObject()->SetActive(false);
    const int before = GuiLayer::Stats().canvasElements;
    Step();
    EXPECT_EQ(GuiLayer::Stats().canvasElements, before) << "the hidden element is skipped";
}

}  // namespace
}  // namespace engine::test
