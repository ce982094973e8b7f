// Right-to-left layouts: every element lands where a mirror of the left-to-right layout puts it,
// at any depth; a subtree or a canvas can stay left to right; fills, sliders and arrows run
// from the right while pictures and flags keep their faces.
#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/UiBuilder.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

class CanvasMirrorTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Screen::width = 1600;
        Screen::height = 900;  // one pixel per canvas unit
        canvas = UiBuilder::CreateCanvas("Canvas");
    }
    void TearDown() override {
        // The direction belongs to the whole canvas system and not to one canvas, so it is put
        // back for the tests that follow.
        CanvasSystem::SetLayoutDirection(LayoutDirection::LeftToRight);
        GuiTest::TearDown();
    }
    void LayOut(LayoutDirection direction) {
        CanvasSystem::SetLayoutDirection(direction);
        // A frame has to run before the elements' bounds show the new direction.
        Step();
    }
    // The old right edge becomes the new left one: on a width of 1600, an element from 30 to 150
    // lands at 1450 to 1570. Heights and y stay as they are.
    static Rect Mirror(const Rect& r, float width) { return Rect(width - r.xMax(), r.y, r.width, r.height); }
    static void ExpectRect(const Rect& a, const Rect& b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.01) << what;
        EXPECT_NEAR(a.y, b.y, 0.01) << what;
        EXPECT_NEAR(a.width, b.width, 0.01) << what;
        EXPECT_NEAR(a.height, b.height, 0.01) << what;
    }
    // The x range of everything an image draws, and the u at its leftmost vertex.
    static void Drawn(const Image& image, float& left, float& right, float& uAtLeft) {
        // Fills a list of its own straight from the image, so nothing else on the canvas mixes
        // into the result.
        DrawList list;
        image.Populate(list, *image.gameObject()->GetComponent<RectTransform>());
        left = 1e9f, right = -1e9f;
        for (const DrawVertex& v : list.vertices()) {
            // This comparison must come before left is updated, or it could not be true. Among
            // vertices with the same x, the first one's u is kept.
            if (v.x < left) uAtLeft = v.u;
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        }
    }
    Canvas* canvas = nullptr;
};

TEST_F(CanvasMirrorTest, EveryElementLandsOnTheMirrorOfItsLeftToRightPlace) {
    Transform* root = canvas->transform();
    RectTransform* back = UiBuilder::Anchored("BtnBack", root, {0, 1}, {30, -30}, {120, 60});
    RectTransform* row = UiBuilder::Stretched("Row", root, 40);
    // Moving the anchors after Stretched keeps the 40 unit margins: the row runs from 0 + 40 to
    // 0.7 * 1600 - 40, so x 40 to 1080, and its mirror from 520 to 1560.
    row->anchorMin = {0, 0.5f};
    row->anchorMax = {0.7f, 0.6f};
    RectTransform* icon = UiBuilder::Anchored("Icon", row->transform(), {0, 0.5f}, {10, 0}, {50, 50});
    icon->pivot = {0, 0.5f};
    RectTransform* cell = UiBuilder::Anchored("Points", row->transform(), {1, 0.5f}, {-20, 5}, {80, 40});
    // Moves the cell 15 to the right, to x 995 to 1075. The mirror expects 525 to 605, so the
    // slide has to turn round along with the anchors.
    cell->transform()->localPosition = {15, 0, 0};  // an entrance slide on top of the layout
    RectTransform* column = UiBuilder::Stretched("Column", cell->transform(), 4);
    // Three levels below the canvas, and a share of its parent instead of a fixed size, so an
    // error in mirroring any parent would show up here.
    column->anchorMax = {0.25f, 1};

    const std::vector<RectTransform*> all{back, row, icon, cell, column};
    LayOut(LayoutDirection::LeftToRight);
    std::vector<Rect> ltr;
    for (RectTransform* e : all) ltr.push_back(e->ScreenBounds());
    EXPECT_FALSE(back->mirrored());
    LayOut(LayoutDirection::RightToLeft);
    for (size_t i = 0; i < all.size(); ++i) {
        ExpectRect(all[i]->ScreenBounds(), Mirror(ltr[i], 1600), all[i]->gameObject()->name.c_str());
        EXPECT_TRUE(all[i]->mirrored());
    }
    EXPECT_FLOAT_EQ(back->anchorMin.x, 0) << "the description itself is untouched";
    // Turning back must give the first rectangles again, which shows that mirroring leaves nothing
    // behind in the elements.
    LayOut(LayoutDirection::LeftToRight);
    for (size_t i = 0; i < all.size(); ++i) ExpectRect(all[i]->ScreenBounds(), ltr[i], "back to left to right");
}

TEST_F(CanvasMirrorTest, AKeptSubtreeAndAKeptCanvasStayLeftToRight) {
    RectTransform* panel = UiBuilder::Anchored("Bracket", canvas->transform(), {0, 0.5f}, {100, 0}, {600, 400});
    panel->pivot = {0, 0.5f};
    // Set on the panel alone; leftSide has no flag of its own and must take the setting from its
    // parent.
    panel->keepLeftToRight = true;
    RectTransform* leftSide = UiBuilder::Anchored("LeftSide", panel->transform(), {0, 0.5f}, {0, 0}, {100, 100});
    leftSide->pivot = {0, 0.5f};
    Canvas* sticks = UiBuilder::CreateCanvas("Joystick");
    sticks->followsLayoutDirection = false;
    RectTransform* stick = UiBuilder::Anchored("Stick", sticks->transform(), {0, 0}, {50, 50}, {200, 200});

    LayOut(LayoutDirection::RightToLeft);
    // The panel starts at its offset of 100 and is centred in height: (900 - 400) / 2 = 250. If
    // mirrored it would start at 900 instead.
    ExpectRect(panel->ScreenBounds(), Rect(100, 250, 600, 400), "kept in place");
    ExpectRect(leftSide->ScreenBounds(), Rect(100, 400, 100, 100), "its children too");
    // The stick stands 50 above the bottom edge and is 200 high, so its top is at 900 - 50 - 200 =
    // 650.
    ExpectRect(stick->ScreenBounds(), Rect(50, 650, 200, 200), "a canvas that keeps its sides");
}

TEST_F(CanvasMirrorTest, FillsRunFromTheRightAndArrowsTurnButPicturesKeepTheirFaces) {
    RectTransform* bar = UiBuilder::Anchored("Bar", canvas->transform(), {0, 0.5f}, {0, 0}, {400, 20});
    bar->pivot = {0, 0.5f};
    Image* fill = UiBuilder::AddImage(bar, nullptr, Color::white(), Image::Type::Filled);
    fill->fillAmount = 0.25f;
    RectTransform* arrowAt = UiBuilder::Anchored("BtnBack", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    // Arrow and flag are both centred across the canvas, so their rectangles mirror onto
    // themselves. Only the texture coordinate at the left edge can tell whether the picture was
    // flipped.
    Image* arrow = UiBuilder::AddImage(arrowAt, SpritePainter::Icon(IconShape::ArrowLeft, Color::white()));
    RectTransform* flagAt = UiBuilder::Anchored("Flag", canvas->transform(), {0.5f, 0.5f}, {0, 100}, {64, 64});
    Image* flag = UiBuilder::AddImage(flagAt, SpritePainter::Circle(Color::white()));

    float left, right, arrowU, flagU;
    LayOut(LayoutDirection::LeftToRight);
    // Only the x range matters for the bar; the u it puts into arrowU is overwritten by the
    // arrow's own call below.
    Drawn(*fill, left, right, arrowU);
    EXPECT_NEAR(left, 0, 0.01);
    EXPECT_NEAR(right, 100, 0.01);
    Drawn(*arrow, left, right, arrowU);
    Drawn(*flag, left, right, flagU);
    const float arrowLtrU = arrowU, flagLtrU = flagU;

    LayOut(LayoutDirection::RightToLeft);
    Drawn(*fill, left, right, arrowU);
    // The bar itself moves to x 1200 to 1600, and a quarter of its 400 is 100, measured from the
    // right edge.
    EXPECT_NEAR(left, 1500, 0.01) << "a quarter of the bar, from the right";
    EXPECT_NEAR(right, 1600, 0.01);
    Drawn(*arrow, left, right, arrowU);
    EXPECT_NE(arrowU, arrowLtrU) << "the arrow is drawn flipped";
    Drawn(*flag, left, right, flagU);
    EXPECT_EQ(flagU, flagLtrU) << "a picture is not";

    fill->fillMethod = FillMethod::Radial360;
    fill->fillOrigin = 1;  // from the right, clockwise
    // Separate lists, because the vertices of both directions are compared one by one.
    DrawList ltrList, rtlList;
    LayOut(LayoutDirection::LeftToRight);
    fill->Populate(ltrList, *bar);
    LayOut(LayoutDirection::RightToLeft);
    fill->Populate(rtlList, *bar);
    // The loop indexes both lists by the same i, so a difference in length must end the test
    // first.
    ASSERT_EQ(ltrList.vertices().size(), rtlList.vertices().size());
    for (size_t i = 0; i < ltrList.vertices().size(); ++i)
        EXPECT_NEAR(rtlList.vertices()[i].x, 1600 - ltrList.vertices()[i].x, 0.01) << "a radial sweep mirrors too";
}

TEST_F(CanvasMirrorTest, ASliderRunsFromTheRight) {
    Slider* slider = UiBuilder::CreateSlider("Volume", canvas->transform(), {0, 1}, {100, -100}, {420, 20},
                                             Color::gray(), Color::white(), Color::white());
    LayOut(LayoutDirection::RightToLeft);
    // The handle runs 400 units inset by half the height; mirrored: x from 1490 down to 1090.
    MouseAt(1390, 110);
    MouseButton(true);
    Step();
    MouseButton(false);
    Step();
    // The press is 100 short of the right end of the travel: (1490 - 1390) / 400 = 0.25, the same
    // value that x 210 gives from left to right.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
    const Rect fill = slider->fillRect->ScreenBounds();
    EXPECT_NEAR(fill.xMax(), 1490, 0.01) << "the fill starts at the right end of its area";
    // The fill goes 10 units, half the slider's height, past the handle's middle at 1390, so no
    // gap shows between the two.
    EXPECT_NEAR(fill.x, 1380, 0.01) << "and reaches under the handle's middle";
    const Rect handle = slider->handleRect->ScreenBounds();
    EXPECT_NEAR(handle.center().x, 1390, 0.01);
}

}  // namespace
}  // namespace engine::test
