// A match in play allocates nothing per frame: the computer plays both sides of a headless match,
// and every frame of open play and restarts is watched for heap allocations (operator new, and
// the system blocks Bullet's heap takes), goal celebrations and their pop-ups included.
#include <cstdio>
#include <cstdlib>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Application.h"
#include "platform/physics/BulletHeap.h"
#include "scenes/StadiumFixture.h"
#include "support/AllocationCounter.h"

namespace StadiumTest {
namespace {

using test_support::AllocationCounter;

struct CountedFrames {
    int frames = 0, withAllocations = 0, celebrating = 0;
    size_t allocations = 0;
};

class FrameAllocation : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        engine::Application::isUnwatched = true;
    }
    void TearDown() override {
        engine::Application::isUnwatched = false;
        StadiumMatch::TearDown();
    }

    void AutoplayTeam1() {
        match->Team1->ControlType = ControlTypes::AI;
        if (Player* current = match->Team1->Players[size_t(match->Team1->InControlPlayer)])
            match->Team1->SetControlForPlayer(current);
    }

    // Up to `frames` frames, or to the final whistle, each watched for allocations: the first
    // allocating frame prints its first allocation's stack (every one, with DORVALO_ALLOC_TRACE).
    CountedFrames StepCounting(int frames) {
        CountedFrames counted;
        while (counted.frames < frames && match->GameState != GameStates::End) {
            const size_t bulletBefore = engine::bullet::BulletHeap::SystemAllocations();
            AllocationCounter::Start();
            Step(1);
            AllocationCounter::Stop();
            if (match->GameState == GameStates::Goal) ++counted.celebrating;
            const size_t made =
                AllocationCounter::Count() + engine::bullet::BulletHeap::SystemAllocations() - bulletBefore;
            ++counted.frames;
            if (made == 0) continue;
            if (counted.withAllocations++ == 0 || std::getenv("DORVALO_ALLOC_TRACE")) {
                std::fprintf(stderr, "allocating frame %d, %zu allocations in game state %d; the first one:\n",
                             counted.frames, made, int(match->GameState));
                AllocationCounter::PrintFirst();
            }
            counted.allocations += made;
        }
        return counted;
    }
};

TEST_F(FrameAllocation, AMatchInPlayAllocatesNothingAFrame) {
    if (!AllocationCounter::available()) GTEST_SKIP() << "no allocation counter in this build (ThreadSanitizer)";
    Load();
    SkipIntro();
    AutoplayTeam1();
    StepFor(40);  // kick-off, open play, the first restarts: pools and lists reach their size
    const CountedFrames counted = StepCounting(60 * 40);
    EXPECT_GT(counted.celebrating, 0) << "the match held no goal to watch";
    EXPECT_EQ(counted.withAllocations, 0) << counted.allocations << " allocations in " << counted.frames << " frames";
}

// Watched, the effects, the heads-up display's portraits and the replay run as well: what they
// need is made while the match is built or as the heads-up display starts, so nothing from the
// kick-off on allocates: not the first spark, nor the first goal's calls, record and replay.
TEST_F(FrameAllocation, AWatchedMatchAllocatesNothingFromItsKickOff) {
    if (!AllocationCounter::available()) GTEST_SKIP() << "no allocation counter in this build (ThreadSanitizer)";
    engine::Application::isUnwatched = false;
    Load();
    SkipIntro();
    AutoplayTeam1();
    Step(2);  // the whistle shows the heads-up display, which starts
    const CountedFrames counted = StepCounting(60 * 80);
    EXPECT_GT(counted.celebrating, 0) << "the match held no goal to watch";
    EXPECT_EQ(counted.withAllocations, 0) << counted.allocations << " allocations in " << counted.frames << " frames";
}

}  // namespace
}  // namespace StadiumTest
