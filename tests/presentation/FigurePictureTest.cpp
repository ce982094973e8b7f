// A footballer's body on a real context: its kit slots share one draw yet keep their own colours,
// and the picture is the same when a slot has to be drawn on its own.
#include <gtest/gtest.h>

#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"
#include "presentation/FigureMeshBuilder.h"
#include "presentation/FigureParts.h"
#include "presentation/FigureRig.h"
#include "support/PngPicture.h"
#include "support/ScratchDir.h"
#include "support/TestWindow.h"

namespace {

using namespace engine;
using Slot = Varnel::Dorvalo::FigureMeshBuilder::Slot;

// Draws one footballer's body twice in a real OpenGL window and compares the draw counts and the
// pixels. Render draws a frame, notes its draw calls and takes the picture by way of a PNG on
// disk, and Count tallies the pixels that pass a colour test. World and RenderSettings are shared
// state, so they are reset at both ends of the test.
struct Picture {
    PngPicture image;
    int drawCalls = 0;
};

Picture Render() {
    Graphics::RenderFrame();
    Picture p;
    p.drawCalls = Graphics::stats().drawCalls;
    ScratchDir dir;
    // The && skips the load when the screenshot could not be written. EXPECT is used because
    // gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(Graphics::WriteScreenshot(dir.File("figure.png")) && p.image.Load(dir.File("figure.png")));
    return p;
}

int Count(const PngPicture& image, bool (*test)(const Rgb&)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += test(image.At(x, y));
    return n;
}

TEST(FigurePicture, KitSlotsShareADrawAndKeepTheirOwnColours) {
    World::Reset();
    RenderSettings::Reset();
    Window window;
    // The window has to open before InitializeOpenGL, which needs its context.
    if (!OpenTestWindow(window, "figure test", 120, 200)) GTEST_SKIP() << "no OpenGL 3.3 core context here";
    ASSERT_TRUE(Graphics::InitializeOpenGL({}));
    RenderSettings::skyMode = SkyMode::SolidColor;
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->localPosition = {0, 1, 3.2f};
    camera->transform()->LookAt({0, 0.95f, 0});
    // Black fails both colour tests below (0 > 2 * 0 + 20 is false), so the background never
    // counts.
    camera->AddComponent<Camera>()->backgroundColor = Color::black();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({30, 180, 0});
    sun->AddComponent<Light>();
    GameObject* root = GameObject::Create("Figure");
    GameObject* base = GameObject::Create("BaseBody", root->transform());
    GameObject* mesh = GameObject::Create("BodyMesh", base->transform());
    Skeleton& skeleton = *Varnel::Dorvalo::FigureRig::Build(root, base->transform(), nullptr, nullptr);
    SkinnedMeshRenderer* body = Varnel::Dorvalo::FigureParts::Body(*mesh, skeleton, {});
    body->GetMaterial(Slot::Shirt)->color = Color(0.9f, 0.05f, 0.05f, 1);
    body->GetMaterial(Slot::Shorts)->color = Color(0.05f, 0.05f, 0.9f, 1);

    const Picture together = Render();
    EXPECT_EQ(together.drawCalls, 1);
    // Red must be more than twice each other channel plus 20: (120, 10, 10) passes with 120 > 40,
    // grey (120, 120, 120) fails with 120 > 260.
    EXPECT_GT(Count(together.image, [](const Rgb& c) { return c.r > 2 * c.g + 20 && c.r > 2 * c.b + 20; }), 100)
        << "the shirt is red";
    EXPECT_GT(Count(together.image, [](const Rgb& c) { return c.b > 2 * c.r + 20 && c.b > 2 * c.g + 20; }), 50)
        << "the shorts are blue";

    // A slot that cannot share the draw splits the body into three, and nothing shows it.
    body->GetMaterial(Slot::Shorts)->renderQueueOffset = 1;
    const Picture apart = Render();
    EXPECT_EQ(apart.drawCalls, 3);
    int differing = 0;
    for (int y = 0; y < apart.image.height(); ++y)
        for (int x = 0; x < apart.image.width(); ++x) {
            const Rgb a = together.image.At(x, y), b = apart.image.At(x, y);
            // No tolerance: a pixel counts once if a single channel is off by one.
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
    // The scene is dropped while the window is still open, and only then is the window closed.
    World::Reset();
    window.Close();
    Screen::Reset();
    RenderSettings::Reset();
}

}  // namespace
