// The older drawing kit: the time-span text, shadowed labels (shadow at 70 % of the colour's
// alpha, 3 pixels right and down, then white again), textures placed by screen fractions,
// the ground-plane distance and the nearest of several ray hits.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"
#include "presentation/GeneralHelper.h"

namespace {

using engine::Color;
using engine::GUI;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Tests drawing and geometry helpers by their plain results. The text, distance and ray tests call
// the helper and read what it returns. The drawing tests share a fixture that sets the screen size
// and opens a GUI pass, then read the recorded commands in order instead of any pixels.
TEST(GeneralHelperTest, TimeToStringShowsMinutesSecondsAndHundredths) {
    // 65.5 s is 1 minute, 5 seconds and 50 hundredths. 3725.257 s is 62 minutes and 5.257 s: the
    // minutes wrap at 60 to 02, and .257 is cut to 25.
    const std::pair<float, const char*> cases[] = {
        {65.5f, "01 : 05 : 50"},
        {0.0f, "00 : 00 : 00"},
        {3725.257f, "02 : 05 : 25"},  // whole hours are not shown; hundredths truncate
        {59.999f, "00 : 59 : 99"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GeneralHelper::TimeToString(seconds), text) << seconds;
}

class GuiKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Width and height differ, so a fraction scaled by the wrong side gives a wrong rectangle.
        engine::Screen::width = 1000;
        engine::Screen::height = 500;
        GUI::BeginPass();
    }
    void TearDown() override {
        GUI::EndPass();
        engine::Screen::Reset();
    }
};

TEST_F(GuiKitTest, ShadowTextDrawsAShadowAtSeventyPercentAlphaThenTheTextThenResetsToWhite) {
    GeneralHelper::DrawShadowText(Rect(10, 20, 100, 30), "Goal", Color(1, 0.5f, 0, 0.5f));
    const auto c = GUI::Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].rect, Rect(13, 23, 100, 30));
    // 0.5 * 0.7 = 0.35: the shadow fades with the text's own alpha.
    EXPECT_FLOAT_EQ(c[0].color.a, 0.35f);
    EXPECT_EQ(c[0].color.r, 0);
    EXPECT_EQ(c[1].rect, Rect(10, 20, 100, 30));
    EXPECT_EQ(c[1].color, Color(1, 0.5f, 0, 0.5f));
    EXPECT_EQ(GUI::color, Color::white());
}

TEST_F(GuiKitTest, TheFactorFormsTurnScreenFractionsIntoPixels) {
    GeneralHelper::DrawShadowTextFactor(Rect(0.1f, 0.2f, 0.3f, 0.4f), "a", Color::white());
    GeneralHelper::DrawShadowTextFactor(Vector2(0.1f, 0.2f), Vector2(0.3f, 0.4f), "b", Color::white());
    GeneralHelper::DrawShadowTextFactorCenter(Vector2(0.5f, 0.5f), Vector2(0.2f, 0.1f), "c", Color::white());
    const auto c = GUI::Commands();
    // Each label records its shadow and then its text, so the texts sit at 1, 3 and 5.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[1].rect, Rect(100, 100, 300, 200));
    EXPECT_EQ(c[3].rect, Rect(100, 100, 300, 200));
    // The centre is (500, 250) and the size 200 by 50, so the corner is (500 - 100, 250 - 25).
    EXPECT_EQ(c[5].rect, Rect(400, 225, 200, 50));
}

TEST_F(GuiKitTest, CentredTexturesAndQueues) {
    engine::Texture2D t(2, 2);
    GeneralHelper::DrawCenterTexture(Vector2(500, 250), Vector2(0.2f, 0.2f), &t);  // centre in pixels
    GeneralHelper::DrawTextureQue(Vector2(0.1f, 0.5f), Vector2(0.1f, 0.2f), Vector2(0.2f, 0), 0, &t);
    EXPECT_EQ(GUI::Commands().size(), 1u) << "a queue of none draws nothing";
    GeneralHelper::DrawTextureQue(Vector2(0.1f, 0.5f), Vector2(0.1f, 0.2f), Vector2(0.2f, 0), 3, &t);
    const auto c = GUI::Commands();
    ASSERT_EQ(c.size(), 4u);
    // The size is 0.2 of each side, 200 by 100, set around the pixel centre (500, 250).
    EXPECT_EQ(c[0].rect, Rect(400, 200, 200, 100));
    for (int i = 0; i < 3; ++i) {
        // The start point is the first picture's centre: 0.1 less half the width of 0.1 is 0.05.
        // The left edges are then 50, 250 and 450.
        EXPECT_NEAR(c[size_t(1 + i)].rect.x, (0.05f + 0.2f * float(i)) * 1000, 1e-3) << i;
        EXPECT_NEAR(c[size_t(1 + i)].rect.y, 200, 1e-3);
    }
}

TEST(GeneralHelperTest, HDistanceIgnoresHeight) {
    // Only x and z count: 3 and 4 give 5.
    EXPECT_FLOAT_EQ(GeneralHelper::HDistance({0, 10, 0}, {3, -5, 4}), 5);
}

TEST(GeneralHelperTest, RaycastAllGivesTheNearestHitOrNoneWithTheHitCleared) {
    engine::World::Reset();
    // The nearest panel is made second, so neither the first nor the last one made is the right
    // answer.
    for (float z : {5.0f, 3.0f, 4.0f}) {
        engine::GameObject* panel = engine::GameObject::Create("panel");
        panel->transform()->SetPosition({0, 0, z});
        panel->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.1f});
    }
    engine::RaycastHit hit;
    ASSERT_TRUE(GeneralHelper::RaycastAll(engine::Ray({0.2f, 0.1f, 0}, {0, 0, 1}), 100, hit));
    // The panel is 0.1 thick, so its front face is at 3 - 0.05.
    EXPECT_NEAR(hit.distance, 2.95f, 1e-3);
    EXPECT_NEAR(hit.collider->transform()->position().z, 3, 1e-5);
    // The same hit is passed again while still filled from the first ray, so the empty fields
    // below show that a miss clears it.
    EXPECT_FALSE(GeneralHelper::RaycastAll(engine::Ray({0.2f, 0.1f, 0}, {0, 0, 1}), 2, hit)) << "out of reach";
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0);
    engine::World::Reset();
}

}  // namespace
