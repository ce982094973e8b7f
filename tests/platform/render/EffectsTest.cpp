// Particles, trails and text meshes headless: pool limits, lifetimes, emission, point expiry,
// text layout by anchor.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

using namespace engine;

namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
    }
    // One frame per step, the object one metre further along X each time: x = 0, 1, ..., steps - 1.
    static void WalkAlongX(Component* c, int steps) {
        for (int i = 0; i < steps; ++i) {
            c->transform()->localPosition = {float(i), 0, 0};
            Frames(1);
        }
    }
    template <class T>
    static T* Make(Vector3 at = {}) {
        GameObject* o = GameObject::Create(typeid(T).name());
        o->transform()->localPosition = at;
        return o->AddComponent<T>();
    }
};

TEST_F(EffectsTest, ParticlesRespectThePoolAndTheirLifetime) {
    auto* ps = Make<ParticleSystem>();
    ps->playOnAwake = false;
    ps->maxParticles = 50;
    ps->startLifetime = {0.5f, 0.5f};
    ps->Emit(80);
    EXPECT_EQ(ps->particleCount(), 50);
    EXPECT_FALSE(ps->isPlaying());
    Frames(20);  // 0.33 s: all alive although the system is not playing
    EXPECT_EQ(ps->particleCount(), 50);
    Frames(12);  // past 0.5 s
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, EmissionRateAndNonLoopingEnd) {
    auto* ps = Make<ParticleSystem>();
    ps->looping = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 30.0f;
    ps->startLifetime = {0.25f, 0.25f};
    Frames(1);  // Start: playOnAwake
    EXPECT_TRUE(ps->isPlaying());
    int peak = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        peak = std::max(peak, ps->particleCount());
    }
    // 30 per second living 0.25 s: about 7 or 8 alive at a time, then none and stopped.
    EXPECT_GE(peak, 6);
    EXPECT_LE(peak, 9);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, StopLetsParticlesFinishUnlessCleared) {
    auto* ps = Make<ParticleSystem>();
    ps->startLifetime = {2, 2};
    ps->rateOverTime = 60;
    Frames(30);
    const int alive = ps->particleCount();
    ASSERT_GT(alive, 20);
    ps->Stop();
    Frames(10);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), alive);  // no new ones, none died yet
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFallUnderGravityInWorldSpace) {
    auto* ps = Make<ParticleSystem>({0, 10, 0});
    ps->playOnAwake = false;
    ps->startSpeed = {0, 0};
    ps->radius = 0;
    ps->gravityModifier = 1;
    ps->startLifetime = {5, 5};
    ps->Emit(1);
    ps->Simulate(1.0f);
    ps->transform()->localPosition = {100, 0, 0};  // moving the emitter leaves world particles be
    EXPECT_NEAR(ps->bounds().center.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ps->bounds().center.y, 10.0f - 9.81f, 0.05f);  // one explicit step: v = g, then x += v
    // What is drawn is where the particle is.
    GameObject::Create("Camera")->AddComponent<Camera>()->transform()->localPosition = {0, 5, -20};
    RenderQueue queue;
    queue.Gather(RenderView::For(*Camera::main()), ~0);
    ASSERT_EQ(queue.blended().size(), 1u);
    EXPECT_NEAR(queue.blended()[0].mesh->bounds.center.y, 10.0f - 9.81f, 0.05f);
}

TEST_F(EffectsTest, TrailDropsPointsAfterItsTimeAndOnClear) {
    auto* trail = Make<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    WalkAlongX(trail, 20);
    EXPECT_EQ(trail->positionCount(), 20);
    Frames(1);  // standing still adds no point
    EXPECT_EQ(trail->positionCount(), 20);
    Frames(30);  // half a second later the path has faded; only the head where it stands is left
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(19, 0, 0));

    trail->emitting = false;
    trail->transform()->localPosition = {50, 0, 0};
    Frames(31);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(EffectsTest, TrailKeepsTheNewestPointsWhenFull) {
    auto* trail = Make<TrailRenderer>();
    trail->maxPoints = 8;
    trail->time = 100;
    WalkAlongX(trail, 20);
    ASSERT_EQ(trail->positionCount(), 8);
    EXPECT_EQ(trail->GetPosition(0), Vector3(12, 0, 0));
    EXPECT_EQ(trail->GetPosition(7), Vector3(19, 0, 0));
}

TEST_F(EffectsTest, TextMeshLaysOutByAnchorAndAlignment) {
    auto* text = Make<TextMesh>();
    text->characterSize = 0.8f;  // one line, 8 font pixels, is 0.8 m: a pixel is 0.1 m
    text->text = "80";  // both glyphs use all five columns
    const Bounds centred = text->mesh().bounds;
    EXPECT_NEAR(centred.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centred.center.y, 0.0f, 1e-4f);
    EXPECT_NEAR(centred.size().x, 1.1f, 1e-4f);  // two glyphs of 5 and one blank column
    EXPECT_NEAR(centred.size().y, 0.7f, 1e-4f);

    text->anchor = TextAnchor::LowerLeft;
    const Bounds lowerLeft = text->mesh().bounds;
    EXPECT_NEAR(lowerLeft.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(lowerLeft.min().y, 0.0f, 1e-4f);

    text->anchor = TextAnchor::UpperRight;
    text->text = "0\n00";
    const Bounds twoLines = text->mesh().bounds;
    EXPECT_NEAR(twoLines.max().x, 0.0f, 1e-4f);
    EXPECT_NEAR(twoLines.max().y, 0.0f, 1e-4f);
    EXPECT_NEAR(twoLines.size().y, 1.5f, 1e-4f);  // 8 + 7 pixels

    text->text = "  ";  // blank glyphs draw nothing
    EXPECT_TRUE(text->mesh().indices.empty());
}

}  // namespace
