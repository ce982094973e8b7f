// Pitch lines on a real context without multisampling: a far line thinner than a pixel on screen
// is still drawn whole, as faint as its true width, rather than broken into dashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsOptions.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"
#include "presentation/PitchMarkings.h"
#include "support/PngPicture.h"
#include "support/ScratchDir.h"
#include "support/TestWindow.h"

namespace {

using namespace engine;
using Varnel::Dorvalo::PitchMarkings;

void Show(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>(std::move(material));
}

class PitchLinesPicture : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        World::Reset();
        window.Close();
        Screen::Reset();
        RenderSettings::Reset();
    }
    Window window;
};

TEST_P(PitchLinesPicture, AFarTouchLineThinnerThanAPixelStaysWholeAndAsFaintAsItIsThin) {
    World::Reset();
    RenderSettings::Reset();
    if (!OpenTestWindow(window, "pitch lines test", 320, 180)) GTEST_SKIP() << "no OpenGL 3.3 core context here";
    ASSERT_TRUE(Graphics::InitializeOpenGL(GraphicsOptions::ForAntiAliasing(GetParam())));
    RenderSettings::skyMode = SkyMode::SolidColor;
    RenderSettings::ambientLight = Color::white();  // no sun: the paint shows its own colour

    // From 20 m up and 40 m short of it, the far touch line is about a quarter of a pixel thick,
    // and aslant.
    const Vector2 half(52.5f, 34);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->localPosition = {-15, 20, half.y - 40};
    eye->transform()->LookAt({0, 0, half.y});
    Camera* camera = eye->AddComponent<Camera>();
    const Color grassColour(0.1f, 0.4f, 0.1f, 1);
    Show("Grass", MeshFactory::Plane(300, 300), Material::Create(ShaderKind::Unlit, grassColour));
    std::shared_ptr<Material> paint = PitchMarkings::Paint();
    Show("PitchLines", PitchMarkings::Build(half, 7.32f), paint);

    Graphics::RenderFrame();
    ScratchDir scratch;
    PngPicture image;
    ASSERT_TRUE(Graphics::WriteScreenshot(scratch.File("lines.png")) && image.Load(scratch.File("lines.png")));

    const auto screen = [&](float x, float dz) { return camera->WorldToScreenPoint({x, 0.02f, half.y + dz}); };
    const float grass = 255 * grassColour.r, white = 255 * paint->color.r;

    // Between the penalty areas, column by column: how much of a pixel the line covers there,
    // against how much its true width would.
    int gaps = 0, columns = 0;
    float covered = 0, thickness = 0;
    for (float x = -25, column = -1; x <= 25; x += 0.01f) {
        const Vector3 at = screen(x, 0);
        if (std::floor(at.x) == column) continue;
        column = std::floor(at.x);
        ++columns;
        const float here = std::abs(screen(x, PitchMarkings::LineWidth / 2).y - screen(x, -PitchMarkings::LineWidth / 2).y);
        ASSERT_LT(here, 0.5f) << "the scene no longer shows a line thinner than a pixel";
        thickness += here;
        float inColumn = 0;
        for (int y = int(at.y) - 3; y <= int(at.y) + 3; ++y)
            inColumn += std::max(0.0f, float(image.AtScreen(int(column), y).r) - grass) / (white - grass);
        gaps += inColumn < 0.05f;
        covered += inColumn;
    }
    ASSERT_GT(columns, 100);
    EXPECT_EQ(gaps, 0) << "of " << columns << " columns";
    EXPECT_GT(covered, 0.6f * thickness) << "the line is " << thickness / float(columns) << " of a pixel thick";
    EXPECT_LT(covered, 1.6f * thickness) << "the line is " << thickness / float(columns) << " of a pixel thick";
}

INSTANTIATE_TEST_SUITE_P(AntiAliasing, PitchLinesPicture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? "Fxaa" : "Off"; });

}  // namespace
