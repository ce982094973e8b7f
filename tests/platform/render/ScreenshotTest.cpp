// The windowed renderer on a real OpenGL context (Xvfb, or SDL's offscreen driver with no
// display): a known scene is drawn, written as a PNG, read back and checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"
#include "platform/window/Window.h"
#include "support/PngPicture.h"
#include "support/ScopedEnv.h"
#include "support/ScratchDir.h"
#include "support/TestWindow.h"

using namespace engine;

namespace {

// A perspective camera at `from`, looking at `target`.
Camera* CameraLookingAt(const Vector3& from, const Vector3& target) {
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->localPosition = from;
    camObject->transform()->LookAt(target);
    return camObject->AddComponent<Camera>();
}

// Looks along +Z from z = -5 with no perspective: y from -1 to 1 fills the picture's height.
Camera* FlatCamera() {
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->localPosition = {0, 0, -5};
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    return cam;
}

// The picture's pixel under a screen point (x, y from the bottom left).
Rgb At(const PngPicture& image, Vector3 screen) { return image.AtScreen(int(screen.x), int(screen.y)); }

class ScreenshotTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        World::Reset();
        RenderSettings::Reset();
        if (!OpenTestWindow(window, "render test", 320, 180))
            GTEST_SKIP() << "No OpenGL 3.3 core context here (" << window.lastError()
                         << "); run under xvfb-run -a, or with no DISPLAY for SDL's offscreen driver";
        GraphicsOptions graphics;
        graphics.msaaSamples = GetParam();
        ASSERT_TRUE(Graphics::InitializeOpenGL(graphics)) << "the context opened but the renderer did not start";
    }
    void TearDown() override {
        World::Reset();
        window.Close();
        Screen::Reset();
        RenderSettings::Reset();
    }

    GameObject* Add(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform()->localPosition = at;
        o->AddComponent<MeshFilter>(std::move(mesh));
        o->AddComponent<MeshRenderer>(std::move(material));
        return o;
    }

    // Draws a frame, writes it as a PNG and reads it back whole.
    void Shoot(PngPicture& image) {
        Graphics::RenderFrame();
        const std::string path = scratch.File("frame.png");
        ASSERT_TRUE(Graphics::WriteScreenshot(path));
        ASSERT_TRUE(image.Load(path));
        ASSERT_EQ(image.width(), 320);
        ASSERT_EQ(image.height(), 180);
    }

    Window window;
    ScratchDir scratch;
};

TEST_P(ScreenshotTest, KnownSceneShowsWhereTheCameraSaysAndReadsBackUpright) {
    // The broadcast convention: the camera on -Z looks toward +Z; the red box stands at +X.
    GameObject* camObject = GameObject::Create("Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->localPosition = {0, 3, -12};
    camObject->transform()->LookAt({0, 1, 0});
    Camera* cam = camObject->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 20, 0});
    sun->AddComponent<Light>();

    auto box = MeshFactory::Box({2, 2, 2});
    Add("Ground", MeshFactory::Plane(60, 60), Material::Create(ShaderKind::Lit, Color(0.2f, 0.6f, 0.2f)), {0, 0, 0});
    Add("Red", box, Material::Create(ShaderKind::Lit, Color(0.9f, 0.1f, 0.1f)), {4, 1, 0});
    Add("Blue", box, Material::Create(ShaderKind::Lit, Color(0.1f, 0.1f, 0.9f)), {-4, 1, 0});
    auto shadow = Material::Create(ShaderKind::Transparent);
    shadow->mainTexture = BuiltinAssets::BlobShadowTexture(64, 0.8f);
    shadow->depthOffset = 2;
    Add("Shadow", MeshFactory::Plane(3, 3), shadow, {0, 0, -4});

    RenderSettings::skyMode = SkyMode::SolidColor;
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::stats().drawCalls, 4);
    EXPECT_EQ(Graphics::stats().triangles, 2 + 12 + 12 + 2);
    RenderSettings::skyMode = SkyMode::Gradient;
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    EXPECT_EQ(Graphics::stats().drawCalls, 5);  // and the sky dome

    const Rgb red = At(image, cam->WorldToScreenPoint({4, 1, -1}));  // the faces toward the camera
    const Rgb blue = At(image, cam->WorldToScreenPoint({-4, 1, -1}));
    const Rgb grass = At(image, cam->WorldToScreenPoint({3, 0, -5}));
    const Rgb shade = At(image, cam->WorldToScreenPoint({0, 0, -4}));
    const Rgb sky = At(image, {160, 175, 0});
    EXPECT_GT(cam->WorldToScreenPoint({4, 1, -1}).x, 160.0f);
    EXPECT_GT(red.r, 2 * red.g);
    EXPECT_GT(red.r, 2 * red.b);
    EXPECT_GT(blue.b, 2 * blue.r);
    EXPECT_GT(grass.g, grass.r + 40);
    EXPECT_GT(grass.g, grass.b + 40);
    EXPECT_LT(shade.g * 10, grass.g * 7);  // the blob darkens the grass, not hidden beneath it
    EXPECT_GT(sky.b, sky.r);  // top row is sky: the image is not upside down
    EXPECT_GT(sky.b, grass.b + 60);
}

TEST_P(ScreenshotTest, DecalsShowOverTheGroundTheyLieOnNearAndFarAndTheHigherOffsetWins) {
    // A low camera over flat ground: the farther a decal, the more grazing the view and the
    // smaller the depth step between it and the ground under it.
    Camera* cam = CameraLookingAt({0, 3, 0}, {0, 0, 60});
    Add("Ground", MeshFactory::Plane(600, 600), Material::Create(ShaderKind::Unlit, Color(0.0f, 0.5f, 0.0f)), {});
    auto line = Material::Create(ShaderKind::Unlit, Color::white());
    line->depthOffset = 1;
    auto mark = Material::Create(ShaderKind::Transparent, Color(0.9f, 0.0f, 0.0f));
    mark->depthOffset = 2;  // drawn over the line it crosses

    struct Case { float distance, across; };
    const Case cases[] = {{8, -0.5f}, {30, 0.0f}, {120, 0.5f}};
    for (const Case& c : cases) {
        const Vector3 centre{c.across * c.distance * 0.6f, 0, c.distance};
        const float width = 0.3f * c.distance;
        Add("Line", MeshFactory::Plane(width, 0.8f * c.distance), line, centre);
        Add("Mark", MeshFactory::Plane(width / 2, 0.8f * c.distance), mark, centre - Vector3{width / 4, 0, 0});
    }
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    for (const Case& c : cases) {
        SCOPED_TRACE("decals at " + std::to_string(int(c.distance)) + " m");
        const Vector3 centre{c.across * c.distance * 0.6f, 0, c.distance};
        const Rgb white = At(image, cam->WorldToScreenPoint(centre + Vector3{0.075f * c.distance, 0, 0}));
        const Rgb red = At(image, cam->WorldToScreenPoint(centre - Vector3{0.075f * c.distance, 0, 0}));
        EXPECT_GT(white.r, 200);
        EXPECT_GT(white.b, 200);
        EXPECT_GT(red.r, 200);
        EXPECT_LT(red.g, 40);
    }
}

TEST_P(ScreenshotTest, FogTurnsDistantGroundIntoTheFogColour) {
    Camera* cam = CameraLookingAt({0, 2, 0}, {0, 0, 40});
    Add("Ground", MeshFactory::Plane(400, 400), Material::Create(ShaderKind::Unlit, Color(0.0f, 0.8f, 0.0f)), {});
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 60;
    RenderSettings::fogColor = Color(1, 0, 1);
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    const Rgb near = At(image, cam->WorldToScreenPoint({0, 0, 5}));
    const Rgb far = At(image, cam->WorldToScreenPoint({0, 0, 150}));
    EXPECT_LT(near.r, 20);
    EXPECT_GT(near.g, 190);
    EXPECT_GT(far.r, 235);
    EXPECT_LT(far.g, 20);
}

// Fog is worked out per vertex on a finely meshed surface and per pixel on a coarse one: both
// must give the same picture.
TEST_P(ScreenshotTest, FogLooksTheSameOnAFineMeshAsOnACoarseOne) {
    Camera* cam = CameraLookingAt({0, 2, -45}, {0, 0, 0});
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::fogDensity = 0.01f;
    RenderSettings::fogColor = Color(1, 0, 1);
    const auto green = Material::Create(ShaderKind::Unlit, Color(0.0f, 0.8f, 0.0f));
    PngPicture pictures[2];
    GameObject* coarseGround = Add("Coarse", MeshFactory::Plane(100, 100, 1), green, {});
    ASSERT_NO_FATAL_FAILURE(Shoot(pictures[0]));
    coarseGround->SetActive(false);
    Add("Fine", MeshFactory::Plane(100, 100, 80), green, {});
    ASSERT_NO_FATAL_FAILURE(Shoot(pictures[1]));
    const Rgb far = At(pictures[0], cam->WorldToScreenPoint({0, 0, 45}));
    EXPECT_GT(far.r, 100);  // fogged
    for (float z : {-40.0f, -20.0f, 0.0f, 20.0f, 45.0f})
        for (float x : {-10.0f, 0.0f, 15.0f}) {
            const Vector3 screen = cam->WorldToScreenPoint({x, 0, z});
            const Rgb coarse = At(pictures[0], screen), fine = At(pictures[1], screen);
            EXPECT_NEAR(coarse.r, fine.r, 3) << x << ", " << z;
            EXPECT_NEAR(coarse.g, fine.g, 3) << x << ", " << z;
        }
}

TEST_P(ScreenshotTest, MainTextureOffsetScrollsAndInstancesKeepTheirOwnColour) {
    Camera* cam = FlatCamera();
    auto stripes = std::make_shared<Texture2D>(2, 1, Color::red());  // left red, right green
    stripes->filterMode = FilterMode::Point;
    stripes->SetPixel(1, 0, Color::green());
    auto shared = Material::Create(ShaderKind::Unlit);
    shared->mainTexture = stripes;
    GameObject* left = Add("Left", MeshFactory::Quad(2, 2), shared, {-1, 0, 0});
    Add("Right", MeshFactory::Quad(2, 2), shared, {1, 0, 0});
    Material* own = left->GetComponent<MeshRenderer>()->material();
    own->mainTextureOffset = {0.5f, 0};  // scrolled by half: green first, then red
    own->color = Color(1, 1, 1, 1);
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    const Rgb leftOfLeft = At(image, cam->WorldToScreenPoint({-1.5f, 0, 0}));
    const Rgb rightOfLeft = At(image, cam->WorldToScreenPoint({-0.5f, 0, 0}));
    const Rgb leftOfRight = At(image, cam->WorldToScreenPoint({0.5f, 0, 0}));
    EXPECT_GT(leftOfLeft.g, 200);
    EXPECT_LT(leftOfLeft.r, 50);
    EXPECT_GT(rightOfLeft.r, 200);
    EXPECT_GT(leftOfRight.r, 200);  // the shared material did not scroll
    EXPECT_LT(leftOfRight.g, 50);
}

// Small meshes of one material in a row are copied into one streamed draw in world space: the
// picture must be the one their own draws give, turned, scaled and mirrored alike.
TEST_P(ScreenshotTest, SmallMeshesOfOneMaterialDrawAsOneAndLookAsTheirOwnDraws) {
    CameraLookingAt({0, 4, -10}, {0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();
    // Centred behind the boxes, so it sorts after them and they stay in one row.
    Add("Ground", MeshFactory::Plane(80, 80), Material::Create(ShaderKind::Lit, Color(0.2f, 0.6f, 0.2f)), {0, 0, 20});
    auto orange = Material::Create(ShaderKind::Lit, Color(0.9f, 0.5f, 0.1f));
    const struct { Vector3 at, euler, scale; } boxes[] = {
        {{-3, 1, 0}, {0, 0, 0}, {1, 1, 1}},
        {{0, 1, 1}, {20, 45, 10}, {1, 2, 0.5f}},
        {{3, 0.5f, -1}, {0, -30, 0}, {-1, 1, 1}},  // mirrored
    };
    std::vector<MeshRenderer*> renderers;
    for (const auto& b : boxes) {
        GameObject* box = Add("Box", MeshFactory::Box({1, 1, 1}), orange, b.at);
        box->transform()->SetEulerAngles(b.euler);
        box->transform()->localScale = b.scale;
        renderers.push_back(box->GetComponent<MeshRenderer>());
    }
    PngPicture streamed, own;
    ASSERT_NO_FATAL_FAILURE(Shoot(streamed));
    const int together = Graphics::stats().drawCalls;
    for (MeshRenderer* r : renderers) r->material();  // each its own copy: no longer one material
    ASSERT_NO_FATAL_FAILURE(Shoot(own));
    EXPECT_EQ(together, Graphics::stats().drawCalls - 2);
    int differing = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const Rgb a = streamed.At(x, y), b = own.At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
}

TEST_P(ScreenshotTest, CutOutTexelsShowWhatIsBehindAndFogDimsAGlowInsteadOfTintingIt) {
    Camera* cam = FlatCamera();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    Add("Backdrop", MeshFactory::Quad(2, 2), Material::Create(ShaderKind::Unlit, Color::blue()), {-1, 0, 1});
    auto holed = std::make_shared<Texture2D>(2, 1, Color::red());  // left texel see-through
    holed->filterMode = FilterMode::Point;
    holed->SetPixel(0, 0, Color(1, 0, 0, 0));
    auto cutout = Material::Create(ShaderKind::Unlit);
    cutout->mainTexture = holed;
    cutout->alphaCutout = true;
    Add("Cutout", MeshFactory::Quad(1, 2), cutout, {-1, 0, 0});
    Add("Glow", MeshFactory::Quad(1, 1), Material::Create(ShaderKind::Additive, Color::white()), {1, 0, 200});
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = 0.02f;  // nothing left of the glow at 205 m, all of the rest near by
    RenderSettings::fogColor = Color(1, 0, 1);
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    const Rgb hole = At(image, cam->WorldToScreenPoint({-1.25f, 0, 0}));
    const Rgb solid = At(image, cam->WorldToScreenPoint({-0.75f, 0, 0}));
    const Rgb glow = At(image, cam->WorldToScreenPoint({1, 0, 200}));
    EXPECT_GT(hole.b, 200);
    EXPECT_LT(hole.r, 50);
    EXPECT_GT(solid.r, 200);
    EXPECT_LT(solid.b, 50);
    EXPECT_LT(glow.r + glow.g + glow.b, 30);
}

// A two-sided lit surface takes the sun on whichever side faces it (a crowd seen from behind);
// a one-sided one is lit on its front only.
TEST_P(ScreenshotTest, TwoSidedSurfacesAreLitOnTheSideTheSunFaces) {
    Camera* cam = FlatCamera();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({0, 0, 0});  // shining along +Z, from behind the camera
    sun->AddComponent<Light>();
    RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.1f);
    auto twoSided = Material::Create(ShaderKind::Lit, Color::white());
    twoSided->doubleSided = true;
    Add("Facing", MeshFactory::Quad(1, 2), twoSided, {-1.5f, 0, 0});
    Add("Turned", MeshFactory::Quad(1, 2), twoSided, {-0.5f, 0, 0})->transform()->SetEulerAngles({0, 180, 0});
    Add("Front", MeshFactory::Quad(1, 2), Material::Create(ShaderKind::Lit, Color::white()), {0.5f, 0, 0});
    PngPicture image;
    ASSERT_NO_FATAL_FAILURE(Shoot(image));
    const Rgb facing = At(image, cam->WorldToScreenPoint({-1.5f, 0, 0}));
    const Rgb turned = At(image, cam->WorldToScreenPoint({-0.5f, 0, 0}));
    const Rgb front = At(image, cam->WorldToScreenPoint({0.5f, 0, 0}));
    EXPECT_GT(facing.r, 200);
    EXPECT_GT(turned.r, 200);  // its back faces the camera and the sun
    EXPECT_GT(front.r, 200);
    EXPECT_NEAR(turned.r, facing.r, 3);
}

INSTANTIATE_TEST_SUITE_P(Msaa, ScreenshotTest, ::testing::Values(0, 4),
                         [](const auto& info) { return "Samples" + std::to_string(info.param); });

// A mesh rebuilt every frame goes through the renderer's stream, which is renewed when full:
// through several renewals each frame must show that frame's mesh, not a stale or misplaced one.
// Run with the stream's buffers mapped once and with a map per write.
class StreamedGeometryTest : public ::testing::TestWithParam<bool> {};

TEST_P(StreamedGeometryTest, AMeshRebuiltEveryFrameShowsWhereThatFramePutItThroughEveryRenewal) {
    World::Reset();
    RenderSettings::Reset();
    Window window;
    if (!OpenTestWindow(window, "stream test", 320, 180)) GTEST_SKIP() << "No OpenGL 3.3 core context here";
    GraphicsOptions options = GraphicsOptions::ForAntiAliasing(0);
    options.persistentStreams = GetParam();
    ASSERT_TRUE(Graphics::InitializeOpenGL(options));
    Camera* cam = FlatCamera();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    // 60,000 indices a frame: the stream (131,072) is renewed every other frame.
    const std::shared_ptr<Mesh> strip = MeshFactory::Plane(0.1f, 1.0f, 100);
    strip->dynamic = true;
    const std::vector<Vector3> flat = strip->vertices;
    GameObject* o = GameObject::Create("Strip");
    o->transform()->localRotation = Quaternion::Euler(-90, 0, 0);  // facing the camera
    o->AddComponent<MeshFilter>(strip);
    o->AddComponent<MeshRenderer>(Material::Create(ShaderKind::Unlit, Color::white()));
    ScratchDir dir;
    for (int frame = 0; frame < 12; ++frame) {
        const float x = -1.5f + 0.25f * float(frame);
        for (size_t v = 0; v < flat.size(); ++v) strip->vertices[v] = flat[v] + Vector3(x, 0, 0);
        strip->Apply();
        Graphics::RenderFrame();
        ASSERT_TRUE(Graphics::WriteScreenshot(dir.File("stream.png")));
        PngPicture image;
        ASSERT_TRUE(image.Load(dir.File("stream.png")));
        EXPECT_GT(At(image, cam->WorldToScreenPoint({x, 0.3f, 0})).g, 200) << "frame " << frame;
        EXPECT_LT(At(image, cam->WorldToScreenPoint({x - 0.25f, 0.3f, 0})).g, 20) << "frame " << frame;
    }
    World::Reset();
    window.Close();
    Screen::Reset();
}

INSTANTIATE_TEST_SUITE_P(Mapping, StreamedGeometryTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Persistent" : "PerWrite"; });

// The multisampled scene is averaged into the window: a slanted edge of white on black shades
// in quarter steps with four samples. Reading one sample gives a hard edge, and reading fewer
// samples than the driver gave (llvmpipe gives four when asked for two) halves the steps.
class MsaaResolveTest : public ScreenshotTest {};

TEST_P(MsaaResolveTest, ASlantedEdgeShadesInQuarterSteps) {
    Camera* cam = FlatCamera();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    GameObject* square = Add("Square", MeshFactory::Quad(1, 1), Material::Create(ShaderKind::Unlit, Color::white()), {});
    square->transform()->localRotation = Quaternion::Euler(0, 0, 20);
    PngPicture image;
    Shoot(image);
    int quarter = 0, half = 0, threeQuarters = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const int g = image.AtScreen(x, y).g;
            quarter += std::abs(g - 64) <= 3;
            half += std::abs(g - 128) <= 3;
            threeQuarters += std::abs(g - 191) <= 3;
        }
    EXPECT_GT(quarter, 4);
    EXPECT_GT(half, 4);
    EXPECT_GT(threeQuarters, 4);
}

INSTANTIATE_TEST_SUITE_P(Msaa, MsaaResolveTest, ::testing::Values(2, 4),
                         [](const auto& info) { return "Samples" + std::to_string(info.param); });

// The post-process pass over a picture drawn texel for texel (a full-screen point-filtered
// texture): black, a white line one pixel thin, and a white staircase below a slope of 1 in 2.
TEST(PostProcessTest, SmoothsStairCornersButKeepsAOnePixelLineAndFlatAreasAsDrawn) {
    World::Reset();
    Window window;
    if (!OpenTestWindow(window, "post-process test", 320, 180)) GTEST_SKIP() << "No OpenGL 3.3 core context here";
    ASSERT_TRUE(Graphics::InitializeOpenGL(GraphicsOptions::ForAntiAliasing(1)));
    Camera* cam = FlatCamera();
    auto picture = std::make_shared<Texture2D>(320, 180, Color::black());
    picture->filterMode = FilterMode::Point;
    constexpr int lineRow = 140, stairTop = 100;
    for (int x = 20; x < 300; ++x) picture->SetPixel(x, lineRow, Color::white());
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < std::min(stairTop, x / 2); ++y) picture->SetPixel(x, y, Color::white());
    auto unlit = Material::Create(ShaderKind::Unlit);
    unlit->mainTexture = picture;
    GameObject* screen = GameObject::Create("Picture");
    screen->AddComponent<MeshFilter>(MeshFactory::Quad(2.0f * 320 / 180, 2));
    screen->AddComponent<MeshRenderer>(unlit);
    Graphics::RenderFrame();
    ScratchDir dir;
    ASSERT_TRUE(Graphics::WriteScreenshot(dir.File("post.png")));
    PngPicture image;
    ASSERT_TRUE(image.Load(dir.File("post.png")));
    // Texel (x, y) is the pixel x, y up from the bottom, or from the top if the quad's v runs down.
    const bool flipped = image.AtScreen(310, 10).g < 128;
    const auto at = [&](int x, int y) { return image.AtScreen(x, flipped ? 179 - y : y).g; };
    int softened = 0;
    for (int x = 2; x < 318; ++x) {
        if (x >= 10) EXPECT_GT(at(x, 2), 250) << x;    // inside the white
        EXPECT_LT(at(x, 170), 5) << x;                 // inside the black
        if (x >= 20 && x < 300) EXPECT_GT(at(x, lineRow), 250) << x;  // the line, unbroken
        EXPECT_LT(at(x, lineRow + 1), 64) << x;        // and not spread across
        const int step = std::min(stairTop, x / 2);    // first black row above the stairs
        if (at(x, step) > 20 && at(x, step) < 235) ++softened;
    }
    EXPECT_GT(softened, 40);  // each stair's corner shades between the two sides
    World::Reset();
    window.Close();
    Screen::Reset();
}

TEST(WindowTest, NoOpenGlContextIsOneClearErrorAndTheRendererStaysHeadless) {
    struct ScreenBack {
        ~ScreenBack() { Screen::Reset(); }  // the small window set it; later tests lay out for 1280x720
    } screenBack;
    WindowOptions small;
    small.width = 64;
    small.height = 64;
    Window window;
    Debug::SetQuiet(true);
    const bool contextHere = window.Open(small);  // with the driver SDL picks by itself
    Debug::SetQuiet(false);
    window.Close();

    Debug::Capture log;
    {
        ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");  // SDL's dummy driver has no OpenGL
        EXPECT_FALSE(window.Open(WindowOptions{}));
    }
    EXPECT_NE(window.lastError().find("OpenGL 3.3"), std::string::npos) << window.lastError();
    EXPECT_NE(window.lastError().find("dummy"), std::string::npos) << window.lastError();
    EXPECT_EQ(window.lastError().find('\n'), std::string::npos);
    EXPECT_TRUE(log.Contains(window.lastError()));
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(Graphics::isHeadless());
    EXPECT_FALSE(Graphics::WriteScreenshot("/nonexistent/never.png"));
    EXPECT_TRUE(log.Contains("headless"));

    // The failed attempt let SDL go again: a later window gets the real driver, not the dummy.
    if (!contextHere) GTEST_SKIP() << "no OpenGL context here to open again";
    ASSERT_TRUE(window.Open(small)) << window.lastError();
    EXPECT_NE(window.videoDriver(), "dummy");
}

}  // namespace
