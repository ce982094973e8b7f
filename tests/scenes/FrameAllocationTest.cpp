// A match in play allocates nothing per frame: the computer plays both sides of a headless,
// unwatched match, and after a warm-up every frame of open play and restarts is watched for heap
// allocations (operator new, and the system blocks Bullet's heap takes), goal celebrations
// and their pop-ups included.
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
};

TEST_F(FrameAllocation, AMatchInPlayAllocatesNothingAFrame) {
    if (!AllocationCounter::available()) GTEST_SKIP() << "no allocation counter in this build (ThreadSanitizer)";
    Load();
    SkipIntro();
    match->Team1->ControlType = ControlTypes::AI;
    if (Player* current = match->Team1->Players[size_t(match->Team1->InControlPlayer)])
        match->Team1->SetControlForPlayer(current);
    StepFor(40);  // kick-off, open play, the first restarts: pools and lists reach their size
    int framesWithAllocations = 0, frames = 0;
    size_t allocations = 0;
    bool printed = false;
    int celebrating = 0;
    while (frames < 60 * 40 && match->GameState != GameStates::End) {
        const size_t bulletBefore = engine::bullet::BulletHeap::SystemAllocations();
        AllocationCounter::Start();
        Step(1);
        AllocationCounter::Stop();
        if (match->GameState == GameStates::Goal) ++celebrating;
        const size_t made = AllocationCounter::Count() + engine::bullet::BulletHeap::SystemAllocations() - bulletBefore;
        ++frames;
        if (made == 0) continue;
        ++framesWithAllocations;
        allocations += made;
        if (!printed || std::getenv("DORVALO_ALLOC_TRACE")) {
            std::fprintf(stderr, "first allocating frame, %zu allocations in game state %d; the first one:\n", made,
                         int(match->GameState));
            AllocationCounter::PrintFirst();
            printed = true;
        }
    }
    EXPECT_GT(celebrating, 0) << "the match held no goal to watch";
    EXPECT_EQ(framesWithAllocations, 0) << allocations << " allocations in " << frames << " frames";
}

}  // namespace
}  // namespace StadiumTest
