// Scaled clock: delayed calls and fixed steps follow the time scale.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Counts fixed steps, and also serves as the component that owns the delayed calls.
class Counter : public Component {
public:
    void FixedUpdate() override { ++fixedSteps; }
    int fixedSteps = 0;
};

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    // Frames of 1/60 s until the call fires; -1 if it never does within the limit.
    static int FramesUntilCall(float timeScale, float delay, int limit) {
        Counter* owner = GameObject::Create("owner")->AddComponent<Counter>();
        bool fired = false;
        owner->Invoke("Fire", delay, [&] { fired = true; });
        // Set after Invoke, so the delay has to follow the scale frame by frame instead of being
        // converted when the call is made.
        Time::timeScale = timeScale;
        for (int frame = 1; frame <= limit; ++frame) {
            FrameLoop::RunFrame(1 / 60.f);
            if (fired) return frame;
        }
        return -1;
    }
};

TEST_F(ClockTest, DelayedCallsFollowTheTimeScale) {
    // At scale 1, 0.5 s is 30 frames of 1/60 s. At 0.1 a frame advances the clock by 1/600 s, so
    // the same delay takes 300.
    EXPECT_EQ(FramesUntilCall(1.0f, 0.5f, 1000), 30);
    World::Reset();
    EXPECT_EQ(FramesUntilCall(0.1f, 0.5f, 1000), 300);  // ten times longer in slow motion
    World::Reset();
    EXPECT_EQ(FramesUntilCall(0.0f, 0.5f, 600), -1);  // stalls while paused
}

TEST_F(ClockTest, CancelInvokeByNameLeavesOtherCalls) {
    Counter* owner = GameObject::Create("owner")->AddComponent<Counter>();
    int a = 0, b = 0;
    // Both calls share an owner and a delay, so the name alone tells them apart. They fall due
    // around frame 6 of the 10 run below, which leaves room to see a call wrongly repeat.
    owner->Invoke("A", 0.1f, [&] { ++a; });
    owner->Invoke("B", 0.1f, [&] { ++b; });
    owner->CancelInvoke("A");
    EXPECT_FALSE(owner->IsInvoking("A"));
    EXPECT_TRUE(owner->IsInvoking("B"));
    for (int i = 0; i < 10; ++i) FrameLoop::RunFrame(1 / 60.f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(ClockTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // Apart from the paused case, each row covers one scaled second (600 frames at 0.1, 30 at
    // 2.0), which is 50 steps of 0.02 s. The tolerance of one step allows for rounding at the last
    // boundary.
    for (Case c : {Case{1.0f, 60, 50}, Case{0.1f, 600, 50}, Case{0.0f, 60, 0}, Case{2.0f, 30, 50}}) {
        World::Reset();
        Counter* counter = GameObject::Create("c")->AddComponent<Counter>();
        Time::timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) FrameLoop::RunFrame(1 / 60.f);
        EXPECT_NEAR(counter->fixedSteps, c.expectedSteps, 1) << "time scale " << c.timeScale;
        // Real time ignores the scale, so even the paused case reaches 1 s. The check counts from
        // zero, which relies on the World::Reset at the top of the loop.
        EXPECT_NEAR(Time::unscaledTime, c.frames / 60.0f, 1e-3f);
    }
}

}  // namespace
