// Labels through the 2D layer on the real fonts: canvas font sizes follow the screen, a Farsi
// label with digits comes out right to left with its number left to right, pre-shaped Farsi
// shows as stored, and immediate-mode labels sit on whole pixels inside their rectangle.
#include <algorithm>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/render/Screen.h"
#include "platform/gui/GuiTestFixture.h"

namespace engine::test {
namespace {

// Builds labels on a canvas, then checks the numbers the text code gives back: font size, measured
// width and the placed glyph quads. A canvas test makes a label, sets the screen where the size
// matters, runs Step, and only then asks the Text for its Style or PlaceGlyphs with the label's
// RectTransform. The last test takes the other path: a component draws from OnGUI and the vertices
// are read from the draw list. The expected pixels rest on 900 screen rows being one pixel per
// canvas unit.
class TextDrawingTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Skipping here also keeps the test body from running, so no test measures text without a
        // text engine.
        if (!GuiText::Engine()) GTEST_SKIP() << "text fonts missing";
    }
    // Each call makes its own canvas. At 900 rows the default label spans x = 100 to 500, and its
    // font size is 30 pixels.
    Text* Label(std::string_view value, TextAnchor alignment, Vector2 size = {400, 60}) {
        Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
        RectTransform* rt = UiBuilder::Anchored("Label", canvas->transform(), {0, 1}, {100, -100}, size);
        return UiBuilder::AddText(rt, value, 30, alignment);
    }
    static float Centre(const GlyphQuad& q) { return (q.x0 + q.x1) / 2; }
    // Returns the first quad of the cluster, or null if none has it. The pointer goes into the
    // caller's vector, so it holds only while that vector is unchanged.
    static const GlyphQuad* OfCluster(const std::vector<GlyphQuad>& quads, uint32_t cluster) {
        for (const GlyphQuad& q : quads)
            if (q.cluster == cluster) return &q;
        return nullptr;
    }
};

TEST_F(TextDrawingTest, AShrinkingLabelTooWideForItsRectangleIsDrawnSmallerUntilItFits) {
    Screen::height = 900;  // one pixel per canvas unit
    Text* text = Label("\u0642\u0647\u0631\u0645\u0627\u0646 Champions", TextAnchor::MiddleCenter, {160, 60});
    // With wrapping on, the words could break into narrower lines and the width check below would
    // prove nothing.
    text->wordWrap = false;
    Step();
    const RectTransform& rt = *text->gameObject()->GetComponent<RectTransform>();
    EXPECT_GT(GuiText::Measure(text->text, text->Style(rt)).width, 160) << "too wide as it stands";
    text->shrinkToFit = true;
    // No Step is needed after setting the flag: the smaller size is worked out in the Style call
    // itself, from the current text and rectangle.
    const TextStyle shrunk = text->Style(rt);
    EXPECT_LT(shrunk.pixelSize, 30);
    EXPECT_GE(shrunk.pixelSize, 15) << "never below half";
    // One pixel of slack over the rectangle's 160.
    EXPECT_LE(GuiText::Measure(text->text, shrunk).width, 161);
    text->text = "v";
    EXPECT_EQ(text->Style(rt).pixelSize, 30) << "words that fit keep their size";
}

TEST_F(TextDrawingTest, CanvasFontSizesAreCanvasUnitsAndFollowTheScreenHeight) {
    Text* text = Label("Score", TextAnchor::MiddleCenter);
    const RectTransform& rt = *text->gameObject()->GetComponent<RectTransform>();
    // The size is 30 x height / 900: 720 rows give 24, 1080 give 36 and 900 give 30.
    for (const auto [height, pixels] : {std::pair{720, 24}, std::pair{1080, 36}, std::pair{900, 30}}) {
        Screen::width = height * 16 / 9;
        Screen::height = height;
        Step();
        EXPECT_EQ(text->Style(rt).pixelSize, pixels) << height;
        // The width scales the same way: 400 units are 320 pixels at 720 rows and 480 at 1080.
        EXPECT_EQ(text->Style(rt).wrapWidth, int(400.0f * float(height) / 900)) << "wraps at the rectangle's width";
    }
}

TEST_F(TextDrawingTest, AFarsiLabelWithANumberReadsRightToLeftWithTheNumberInOrder) {
    // "بازیکن 10" in logical order: six Farsi letters, a space, then the digits at clusters 7, 8.
    Text* text = Label("\u0628\u0627\u0632\u06CC\u06A9\u0646 10", TextAnchor::MiddleRight);
    Screen::width = 1600;
    Screen::height = 900;
    Step();
    std::vector<GlyphQuad> quads;
    Affine2D toScreen;
    const RectTransform& rt = *text->gameObject()->GetComponent<RectTransform>();
    text->PlaceGlyphs(rt, quads, toScreen);
    // Clusters count characters, not UTF-8 bytes: the six letters take two bytes each, yet the
    // first digit is cluster 7.
    const GlyphQuad* one = OfCluster(quads, 7);
    const GlyphQuad* zero = OfCluster(quads, 8);
    ASSERT_TRUE(one && zero);
    EXPECT_LT(Centre(*one), Centre(*zero)) << "the number keeps its digits left to right";
    for (const GlyphQuad& q : quads)
        if (q.cluster < 6) EXPECT_GT(Centre(q), Centre(*zero)) << "the word is read first, from the right";
    float right = 0;
    // The quads are in the label's own space; toScreen must be applied before comparing with
    // screen pixels.
    for (const GlyphQuad& q : quads) right = std::max(right, toScreen.Apply({q.x1, 0}).x);
    EXPECT_NEAR(right, 500, 3) << "right-aligned: the line ends at the rectangle's right edge";
}

TEST_F(TextDrawingTest, PreShapedFarsiIsShownAsStored) {
    // Presentation forms, stored in display order: left to right as they stand.
    Text* text = Label("\uFEB7\uFEEE\uFE95", TextAnchor::MiddleCenter);
    Step();
    std::vector<GlyphQuad> quads;
    Affine2D toScreen;
    text->PlaceGlyphs(*text->gameObject()->GetComponent<RectTransform>(), quads, toScreen);
    ASSERT_EQ(quads.size(), 3u);
    // The order of the quads in the list is not what is tested. Sorted by left edge, their
    // clusters read in the order seen on screen; a reordered text would start with cluster 2.
    std::sort(quads.begin(), quads.end(), [](const GlyphQuad& a, const GlyphQuad& b) { return a.x0 < b.x0; });
    EXPECT_EQ(quads[0].cluster, 0u);
    EXPECT_EQ(quads[1].cluster, 1u);
    EXPECT_EQ(quads[2].cluster, 2u);
}

TEST_F(TextDrawingTest, ImmediateModeLabelsSitOnWholePixelsInsideTheirRectangle) {
    struct Draw : Component {
        void OnGUI() override {
            // A copy, so the changes below do not reach the label style of the shared skin.
            GUIStyle style = GUI::skin->label;
            style.alignment = TextAnchor::LowerRight;
            style.fontSize = 20;
            // The fractional corner is deliberate: without rounding, glyph vertices would land
            // between pixels.
            GUI::Label(Rect(100.4f, 50.4f, 300, 80), "Touch to Skip", style);
        }
    };
    GameObject::Create("gui")->AddComponent<Draw>();
    Step(2);
    DrawList list;
    GuiLayer::BuildDrawList(list);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(list.empty());
    float right = 0, bottom = 0;
    for (const DrawVertex& v : list.vertices()) {
        EXPECT_EQ(v.mode, uint8_t(DrawMode::Glyph));
        EXPECT_FLOAT_EQ(v.x, std::round(v.x));
        EXPECT_GE(v.x, 100);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
    }
    EXPECT_NEAR(right, 400, 3);
    // The rectangle ends at 50.4 + 80 = 130.4, so 131 allows for rounding up to a whole pixel.
    EXPECT_LE(bottom, 131);
}

}  // namespace
}  // namespace engine::test
