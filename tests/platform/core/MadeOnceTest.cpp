/*
 * Checks that a value made on demand is made exactly once, whether Get or a background queue gets
 * to it first. Each test shares a MadeOnce whose maker bumps a counter, may sleep, and returns
 * 1000 sevens. MakeAhead queues the making together with a shared pointer to the owner, and Get
 * hands out the finished value, waiting for it if need be. The counter and the contents then show
 * whether it was made twice or seen half done.
 */
#include "platform/core/MadeOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

using engine::BackgroundQueue;
using engine::MadeOnce;

namespace {

using Values = std::vector<int>;

// The maker keeps a reference to the counter, so the counter must outlive the value and any job
// still queued for it. A longer sleep widens the time in which other threads can meet the making.
std::shared_ptr<MadeOnce<Values>> Counted(std::atomic<int>& made, std::chrono::milliseconds takes = {}) {
    return std::make_shared<MadeOnce<Values>>([&made, takes] {
        ++made;
        std::this_thread::sleep_for(takes);
        return Values(1000, 7);
    });
}

bool WaitUntilReady(const MadeOnce<Values>& value) {
    // Gives up after 2000 sleeps of at least 1 ms, so a worker that does not deliver fails the
    // test instead of hanging it.
    for (int i = 0; i < 2000 && !value.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return value.ready();
}

}  // namespace

TEST(MadeOnceTest, IsMadeOnceWhetherAUseOrTheWorkerComesFirst) {
    for (const bool workerFirst : {true, false}) {
        SCOPED_TRACE(workerFirst ? "worker first" : "use first");
        std::atomic<int> made = 0;
        const auto value = Counted(made);
        EXPECT_FALSE(value->ready());
        if (workerFirst) {
            value->MakeAhead(BackgroundQueue::Painting(), value);
            // Asked for a second time, possibly while the first job is still waiting or running;
            // the count must stay at 1.
            value->MakeAhead(BackgroundQueue::Painting(), value);
            ASSERT_TRUE(WaitUntilReady(*value));
        }
        EXPECT_EQ(value->Get().size(), 1000u);
        value->MakeAhead(BackgroundQueue::Painting(), value);  // already made: nothing queued
        EXPECT_EQ(value->Get().size(), 1000u);
        EXPECT_EQ(made, 1);
    }
}

// Uses on other threads while the worker is making it wait for the whole value.
TEST(MadeOnceTest, UsesDuringTheMakingSeeTheWholeValue) {
    std::atomic<int> made = 0;
    const auto value = Counted(made, std::chrono::milliseconds(20));
    value->MakeAhead(BackgroundQueue::Painting(), value);
    std::vector<int> sums(4, 0);
    std::vector<std::thread> users;
    for (int& sum : sums) {
        // Each thread writes to its own element, and the sums are read after the joins, so they
        // need no lock.
        users.emplace_back([&value, &sum] {
            const Values& v = std::as_const(*value).Get();
            sum = std::accumulate(v.begin(), v.end(), 0);
        });
    }
    for (std::thread& user : users) user.join();
    // 1000 elements of 7 add up to 7000; a value seen before it was complete would not.
    for (const int sum : sums) EXPECT_EQ(sum, 7000);
    EXPECT_EQ(made, 1);
}

// The queued job holds its owner, so a value nobody else holds any more is still made safely.
TEST(MadeOnceTest, TheWorkerKeepsTheOwnerAliveUntilMade) {
    std::atomic<int> made = 0;
    std::weak_ptr<MadeOnce<Values>> watched;
    {
        const auto value = Counted(made, std::chrono::milliseconds(10));
        watched = value;
        value->MakeAhead(BackgroundQueue::Painting(), value);
    }
    // The weak pointer expires once the queue's share is gone too, so waiting for that also waits
    // for the job to finish.
    for (int i = 0; i < 2000 && !watched.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(made, 1);
}
