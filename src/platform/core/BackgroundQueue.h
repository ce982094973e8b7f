// One worker thread that runs jobs in the order they come: work the start or a frame must not
// wait for (sound synthesis, painting art). Each queue's thread starts with its first job and
// lives to the process's exit; a job must touch nothing the main thread uses meanwhile.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class BackgroundQueue {
public:
    // Painting the art a screen is about to show: as urgent as the main thread.
    static BackgroundQueue& Painting();
    // Sounds, made ahead of being heard: below the game, so they never take a core from it.
    static BackgroundQueue& Synthesis();

    void Add(std::function<void()> job);

private:
    explicit BackgroundQueue(int niceness) : niceness_(niceness) {}
    void Run();

    const int niceness_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool started_ = false;
};

}  // namespace engine
