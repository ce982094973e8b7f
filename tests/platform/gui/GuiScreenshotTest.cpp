// The 2D layer on a real OpenGL context (Xvfb, or SDL's offscreen driver): canvas panels,
// textures and text drawn over the 3D frame land where the layout puts them, blend, clip and
// read back upright; glyph pages are uploaded and re-uploaded as they change.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"
#include "support/PngPicture.h"
#include "support/ScratchDir.h"
#include "support/TestWindow.h"

namespace engine::test {
namespace {

class GuiScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        if (!OpenTestWindow(window, "gui test", 320, 180)) GTEST_SKIP() << "No OpenGL 3.3 core context here (" << window.lastError() << ")";
        ASSERT_TRUE(Graphics::InitializeOpenGL());
        GuiLayer::Install();
        FrameLoop::hooks().render = [] { Graphics::RenderFrame(); };
    }
    void TearDown() override {
        FrameLoop::hooks().render = nullptr;
        World::Reset();
        Graphics::Shutdown();
        window.Close();
        Screen::Reset();
    }
    PngPicture Shot() {  // GUI pixels: top left origin, as the PNG
        const std::string path = dir.File("gui.png");
        EXPECT_TRUE(Graphics::WriteScreenshot(path));
        PngPicture picture;
        EXPECT_TRUE(picture.Load(path));
        return picture;
    }

    Window window;
    ScratchDir dir;
};

TEST_F(GuiScreenshotTest, CanvasPanelsAndImmediateModeTexturesLandWhereTheLayoutSays) {
    // 180 pixels high: 0.2 pixels per canvas unit.
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* red = UiBuilder::Anchored("Red", canvas->transform(), {0, 1}, {0, 0}, {500, 450});  // top-left quarter
    UiBuilder::AddImage(red, nullptr, Color(1, 0, 0, 1));
    RectTransform* veil = UiBuilder::Stretched("Veil", red->transform(), 0);  // half-transparent blue over it
    UiBuilder::AddImage(veil, nullptr, Color(0, 0, 1, 0.5f));
    RectTransform* viewport = UiBuilder::Anchored("Viewport", canvas->transform(), {1, 0}, {0, 0}, {400, 400});
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* spill = UiBuilder::Anchored("Spill", viewport->transform(), {1, 0}, {0, 0}, {800, 800});
    UiBuilder::AddImage(spill, SpritePainter::White(), Color(0, 1, 0, 1));  // cut to the viewport

    struct Overlay : Component {
        std::shared_ptr<Sprite> white = SpritePainter::White();
        void OnGUI() override {
            GUI::color = Color(1, 1, 0, 1);
            GUI::DrawSprite(Rect(300, 170, 20, 10), white.get());  // bottom right corner, yellow
        }
    };
    GameObject::Create("Overlay")->AddComponent<Overlay>();
    FrameLoop::RunFrame(1.0f / 60);
    FrameLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(GuiLayer::Stats().drawCalls, 3) << "the panels in one draw, the masked part, then the overlay";

    const PngPicture shot = Shot();
    ASSERT_EQ(shot.width(), 320);
    const Rgb blended = shot.At(40, 40);
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_NEAR(blended.b, 128, 3);
    EXPECT_LT(shot.At(120, 40).r, 30) << "the red quarter ends at 100 pixels";
    EXPECT_GT(shot.At(300, 150).g, 200) << "the green inside the mask";
    EXPECT_LT(shot.At(230, 150).g, 60) << "and nothing of it outside";
    const Rgb yellow = shot.At(315, 175);
    EXPECT_GT(yellow.r, 240);
    EXPECT_GT(yellow.g, 240);
    EXPECT_LT(yellow.b, 20);
}

// Each frame's vertices go into the stream after the last frame's: a square moved every frame
// must show where this frame put it.
TEST_F(GuiScreenshotTest, AnOverlayMovedEveryFrameShowsWhereThatFramePutIt) {
    struct Mover : Component {
        std::shared_ptr<Sprite> white = SpritePainter::White();
        float x = 0;
        void OnGUI() override {
            GUI::color = Color(1, 1, 1, 1);
            GUI::DrawSprite(Rect(x, 80, 20, 20), white.get());
        }
    };
    Mover* mover = GameObject::Create("Mover")->AddComponent<Mover>();
    for (int frame = 0; frame < 6; ++frame) {
        mover->x = 20.0f + 40.0f * float(frame);
        FrameLoop::RunFrame(1.0f / 60);
        const PngPicture shot = Shot();
        EXPECT_GT(shot.At(int(mover->x) + 10, 90).r, 200) << "frame " << frame;
        EXPECT_LT(shot.At(int(mover->x) - 30, 90).r, 60) << "frame " << frame;
    }
}

TEST_F(GuiScreenshotTest, TextIsDrawnFromTheGlyphAtlasAndNewGlyphsReachTheGpu) {
    if (!GuiText::Engine()) GTEST_SKIP() << "text fonts missing";
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* area = UiBuilder::Stretched("Label", canvas->transform(), 0);
    Text* text = UiBuilder::AddText(area, "\u2588\u2588\u2588\u2588", 300, TextAnchor::MiddleCenter, Color(1, 1, 1, 1));
    FrameLoop::RunFrame(1.0f / 60);
    const PngPicture first = Shot();
    const Rgb middle = first.At(160, 90);
    EXPECT_GT(middle.r, 200) << "full blocks of white text in the middle";
    EXPECT_LT(first.At(5, 5).r, 60) << "and none in the corner";

    const GlyphAtlas& atlas = GuiText::Engine()->Atlas();
    const size_t glyphs = atlas.GlyphCount();
    text->text = "\u0628\u0627\u0632\u06CC\u06A9\u0646";  // new glyphs: the page changes again
    FrameLoop::RunFrame(1.0f / 60);
    EXPECT_GT(atlas.GlyphCount(), glyphs);
    for (size_t i = 0; i < atlas.PageCount(); ++i) EXPECT_TRUE(atlas.GetPage(i).dirty.Empty()) << "page " << i << " uploaded";
    const PngPicture second = Shot();
    int lit = 0;
    for (int x = 0; x < 320; ++x) lit += second.At(x, 90).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the Farsi word is drawn";
}

// Each kind of batch has its own program: a plain colour, a texture, glyphs. Every one must keep
// the tint and sample what it says, also where glyphs lie over a texture (two batches).
TEST_F(GuiScreenshotTest, EveryKindOfBatchDrawsItsTintAndItsTexture) {
    if (!GuiText::Engine()) GTEST_SKIP() << "text fonts missing";
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    // Four quarters, each inside a mask of its own (a mask clips its children), so each is a batch.
    const auto quarter = [&](const char* name, Vector2 anchor) {
        RectTransform* mask = UiBuilder::Anchored(name, canvas->transform(), anchor, {0, 0}, {800, 450});
        mask->gameObject()->AddComponent<RectMask2D>();
        return UiBuilder::Stretched("Inside", mask->transform(), 0);
    };
    UiBuilder::AddImage(quarter("Solid", {0, 1}), nullptr, Color(1, 0, 1, 1));
    UiBuilder::AddImage(quarter("Texture", {1, 1}), SpritePainter::White(), Color(0, 1, 0, 1));
    UiBuilder::AddText(quarter("Glyphs", {0, 0}), "\u2588", 300, TextAnchor::MiddleCenter, Color(1, 0, 0, 1));
    RectTransform* both = quarter("Both", {1, 0});
    UiBuilder::AddImage(both, SpritePainter::White(), Color(0, 0, 1, 1));
    RectTransform* label = UiBuilder::Stretched("Label", both->transform(), 0);
    UiBuilder::AddText(label, "\u2588", 300, TextAnchor::MiddleCenter, Color(1, 1, 0, 1));
    FrameLoop::RunFrame(1.0f / 60);
    FrameLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(GuiLayer::Stats().drawCalls, 5);

    const PngPicture shot = Shot();
    struct Expected {
        int x, y;
        Rgb colour;
        const char* what;
    };
    const Expected cases[] = {
        {80, 45, {255, 0, 255}, "plain colour"},      {240, 45, {0, 255, 0}, "tinted texture"},
        {80, 135, {255, 0, 0}, "tinted glyph"},       {240, 135, {255, 255, 0}, "glyph over a texture"},
        {165, 95, {0, 0, 255}, "the texture beside the glyph"},
    };
    for (const Expected& e : cases) {
        const Rgb got = shot.At(e.x, e.y);
        EXPECT_NEAR(got.r, e.colour.r, 8) << e.what;
        EXPECT_NEAR(got.g, e.colour.g, 8) << e.what;
        EXPECT_NEAR(got.b, e.colour.b, 8) << e.what;
    }
}

}  // namespace
}  // namespace engine::test
