// The stadium as it is seen. On a real OpenGL context (skipped cleanly without one) the
// kick-off view shows green grass in the lower middle, both teams' shirts on their footballers
// and the ball; dusk and floodlit night keep the grass green and the lines white; a low camera at
// the near touch line sees the pitch, not the near stand. Headless: weather stadiums fill the
// air, the crowd is thousands of figures in a few draws, and the pitch lines are where a pitch
// has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "StadiumFixture.h"
#include "support/PngPicture.h"
#include "support/ScratchDir.h"
#include "support/TestWindow.h"
#include "data/Team.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"
#include "presentation/PitchMarkings.h"

namespace {

using namespace StadiumTest;
using engine::Vector3;

bool Green(Rgb p) { return p.g > p.r + 15 && p.g > p.b + 15; }

// Lit and fogged, a shirt keeps its hue: the pixel points the same way as the colour.
bool LooksLike(Rgb p, SO::ColorRGBA c) {
    const float r = float(p.r), g = float(p.g), b = float(p.b);
    const float pl = std::sqrt(r * r + g * g + b * b), cl = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
    if (pl < 30 || cl <= 0) return false;
    return (r * c.r + g * c.g + b * c.b) / (pl * cl) > 0.985f;
}

class StadiumPicture : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        if (!OpenTestWindow(window, "stadium test", 640, 360))
            GTEST_SKIP() << "No OpenGL 3.3 core context here (" << window.lastError() << ")";
        ASSERT_TRUE(engine::Graphics::InitializeOpenGL());
        engine::FrameLoop::hooks().render = [] { engine::Graphics::RenderFrame(); };
    }
    void TearDown() override {
        engine::FrameLoop::hooks().render = nullptr;
        StadiumMatch::TearDown();
        window.Close();
        engine::Screen::Reset();
    }

    // How many of the team's outfield footballers show their shirt colour round their chest.
    int ShirtsSeen(const PngPicture& picture, const TeamControl& team) const {
        const engine::Camera& camera = *engine::Camera::main();
        const SO::ColorRGBA shirt = team.MyTeamData->OutfitMaterial[0].Shirt;
        int seen = 0;
        for (int slot = 0; slot < team.PlayerCount; ++slot) {
            const Player& p = *team.Players[size_t(slot)];
            if (p.PlayerID == 0) continue;  // the keeper's shirt is dark
            const Vector3 chest = camera.WorldToScreenPoint(p.transform()->position() + Vector3(0, 1.3f, 0));
            int hits = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int x = int(chest.x) + dx, y = int(chest.y) + dy;
                    hits += chest.z > 0 && picture.Inside(x, y) && LooksLike(picture.AtScreen(x, y), shirt) ? 1 : 0;
                }
            seen += hits >= 2 ? 1 : 0;
        }
        return seen;
    }

    engine::Window window;
};

TEST_F(StadiumPicture, KickOffShowsThePitchBothKitsAndTheBall) {
    SO::DataStorage& store = SO::DataStorage::Main();
    store.Team1ID = 0;  // red shirts
    store.Team2ID = 1;  // yellow shirts
    Load("Stadium_1");
    SkipIntro();
    Step(90);  // the fade-in from black is over
    ScratchDir dir;
    const std::string path = dir.File("kickoff.png");
    ASSERT_TRUE(engine::Graphics::WriteScreenshot(path));
    PngPicture picture;
    ASSERT_TRUE(picture.Load(path));

    int green = 0, total = 0;
    for (int y = picture.height() / 10; y < picture.height() / 2; y += 2)
        for (int x = picture.width() / 4; x < 3 * picture.width() / 4; x += 2, ++total) green += Green(picture.AtScreen(x, y));
    EXPECT_GT(green, total / 2) << "the lower middle of the view is grass";

    EXPECT_GE(ShirtsSeen(picture, *match->Team1), 3);
    EXPECT_GE(ShirtsSeen(picture, *match->Team2), 3);

    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(ball->transform()->position());
    ASSERT_GT(at.z, 0);
    int white = 0;  // the classic ball is white with black patches
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = int(at.x) + dx, y = int(at.y) + dy;
            if (!picture.Inside(x, y)) continue;
            const Rgb p = picture.AtScreen(x, y);
            white += std::min({p.r, p.g, p.b}) > 150 ? 1 : 0;
        }
    EXPECT_GE(white, 2) << "the ball shows on the centre spot";
    EXPECT_GT(engine::Graphics::stats().drawCalls, 20);
}

// The share of sampled pixels of the view's middle band that are grass.
float GrassShare(const PngPicture& picture, int fromY, int toY) {
    int green = 0, total = 0;
    for (int y = fromY; y < toY; y += 3)
        for (int x = picture.width() / 5; x < 4 * picture.width() / 5; x += 3, ++total) green += Green(picture.AtScreen(x, y));
    return float(green) / float(std::max(total, 1));
}

PngPicture Snapshot(const char* name) {
    ScratchDir dir;
    const std::string path = dir.File(name);
    PngPicture picture;
    EXPECT_TRUE(engine::Graphics::WriteScreenshot(path));
    EXPECT_TRUE(picture.Load(path));
    return picture;
}

// At dusk and under floodlights the grass reads green and the halfway line white, not tinted.
TEST_F(StadiumPicture, GrassStaysGreenAndTheLinesWhiteAtEveryHour) {
    for (const char* scene : {"Stadium_4", "Stadium_6"}) {
        SCOPED_TRACE(scene);
        engine::World::Reset();
        Load(scene);
        SkipIntro();
        Step(90);
        const PngPicture picture = Snapshot("hour.png");
        EXPECT_GT(GrassShare(picture, picture.height() / 10, picture.height() / 2), 0.5f);
        int white = 0;  // the halfway line between the centre circle and the far touch line
        for (float z = 12; z <= 20; z += 2) {
            const Vector3 at = engine::Camera::main()->WorldToScreenPoint({0, 0.02f, z});
            for (int dx = -3; dx <= 3; ++dx) {
                if (!picture.Inside(int(at.x) + dx, int(at.y))) continue;
                const Rgb p = picture.AtScreen(int(at.x) + dx, int(at.y));
                const int low = std::min({p.r, p.g, p.b}), high = std::max({p.r, p.g, p.b});
                white += low > 140 && high - low < 40 ? 1 : 0;
            }
        }
        EXPECT_GE(white, 3) << "the line reads white";
    }
}

// A low camera following the ball along the near touch line looks past the near stand.
TEST_F(StadiumPicture, ALowCameraAtTheNearTouchLineSeesThePitch) {
    Load("Stadium_1");
    SkipIntro();
    StartSettledPlay();
    CameraControl::MainCameraControl->CameraHeightAngle = 20;
    PutBall({0, 0.2f, -size.z + 1});
    StepFor(2);
    const PngPicture picture = Snapshot("low.png");
    EXPECT_GT(GrassShare(picture, picture.height() / 3, picture.height()), 0.6f) << "grass, not the stand";
}

class StadiumLooks : public StadiumMatch {};

TEST_F(StadiumLooks, RainAndSnowFillTheAirWithTheirOwnLook) {
    for (const char* scene : {"Stadium_3", "Stadium_5"}) {
        engine::World::Reset();
        Load(scene);
        Step(60);
        engine::GameObject* weather = engine::GameObject::Find("Weather");
        ASSERT_NE(weather, nullptr) << scene;
        auto* particles = weather->GetComponent<engine::ParticleSystem>();
        EXPECT_GT(particles->particleCount(), 0) << scene;
        ASSERT_NE(particles->sharedMaterial(), nullptr) << scene;
        EXPECT_EQ(particles->sharedMaterial()->name, std::string(scene) == "Stadium_3" ? "Rain" : "Snow");
    }
    engine::World::Reset();
    Load("Stadium_1");
    EXPECT_EQ(engine::GameObject::Find("Weather"), nullptr) << "a dry stadium has no weather";
}

TEST_F(StadiumLooks, TheCrowdIsThousandsOfFiguresInFourDraws) {
    Load("Stadium_1");
    int stands = 0, vertices = 0;
    for (const auto& object : engine::World::Objects())
        if (object->name == "Stand") {
            ++stands;
            vertices += object->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount();
            EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->sharedMesh->subMeshCount(), 1);
        }
    EXPECT_EQ(stands, 4);
    EXPECT_GT(vertices / 8, 5000) << "eight corners to a spectator";
}

TEST(PitchMarkingsTest, LinesRunRoundThePitchWithSpotsAndArcsWhereAPitchHasThem) {
    const engine::Vector2 half(50, 32);
    const auto mesh = Varnel::Dorvalo::PitchMarkings::Build(half, 14);
    const float w = Varnel::Dorvalo::PitchMarkings::LineWidth;
    EXPECT_NEAR(mesh->bounds.max().x, half.x + w, w);
    EXPECT_NEAR(mesh->bounds.min().z, -half.y - w, w);
    const auto near = [&](Vector3 p, float reach) {
        return std::any_of(mesh->vertices.begin(), mesh->vertices.end(),
                           [&](Vector3 v) { return std::hypot(v.x - p.x, v.z - p.z) < reach; });
    };
    const float s = half.x / 52.5f;
    for (float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(near({side * (half.x - 11 * s), 0, 0}, 0.3f)) << "penalty spot";
        EXPECT_TRUE(near({side * (half.x - 16.5f * s), 0, 7 + 16.5f * s}, 0.3f)) << "penalty area corner";
        EXPECT_TRUE(near({side * (half.x - 11 * s - 9.15f * s), 0, 0}, 0.3f)) << "penalty arc";
        EXPECT_TRUE(near({side * (half.x - s), 0, half.y}, 0.3f)) << "corner arc";
    }
    EXPECT_TRUE(near({0, 0, 9.15f * s}, 0.3f)) << "centre circle";
    EXPECT_FALSE(near({half.x / 2, 0, 0}, 3)) << "nothing in the open field";
}

}  // namespace
