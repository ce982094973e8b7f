// The worker loop; the queues are never destroyed, so a thread never outlives its queue.
#include "platform/core/BackgroundQueue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace engine {

BackgroundQueue& BackgroundQueue::Painting() {
    static auto* queue = new BackgroundQueue(0);
    return *queue;
}

BackgroundQueue& BackgroundQueue::Synthesis() {
    static auto* queue = new BackgroundQueue(10);
    return *queue;
}

void BackgroundQueue::Add(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!started_) {
            started_ = true;
            std::thread([this] { Run(); }).detach();
        }
    }
    wake_.notify_one();
}

void BackgroundQueue::Run() {
    if (niceness_ != 0) setpriority(PRIO_PROCESS, id_t(gettid()), niceness_);  // this thread only, on Linux
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace engine
