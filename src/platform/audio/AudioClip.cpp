// Clip construction, and the one background worker that makes deferred samples.
#include "platform/audio/AudioClip.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

namespace {

// Makes queued clips one after another at a lower priority than the game, so that synthesis
// never takes a core from the frames. The thread and its queue live to the process's exit.
class SynthesisWorker {
public:
    static SynthesisWorker& Get() {
        static SynthesisWorker* worker = new SynthesisWorker();
        return *worker;
    }

    void Add(AudioClipPtr clip, std::function<void()> make) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({std::move(clip), std::move(make)});
            if (!started_) {
                started_ = true;
                std::thread([this] { Run(); }).detach();
            }
        }
        wake_.notify_one();
    }

private:
    struct Job {
        AudioClipPtr clip;  // kept alive until made
        std::function<void()> make;
    };

    void Run() {
        setpriority(PRIO_PROCESS, pid_t(gettid()), 10);  // this thread only, on Linux
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job.make();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool started_ = false;
};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency), sampleCount_(int(samples_.size())) {
    std::call_once(made_, [] {});
    ready_ = true;
}

AudioClip::AudioClip(std::string name, int sampleCount, int frequency, SampleMaker make)
    : name_(std::move(name)), frequency_(frequency), sampleCount_(std::max(sampleCount, 0)), make_(std::move(make)) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

AudioClipPtr AudioClip::CreateDeferred(std::string name, int sampleCount, int frequency, SampleMaker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, frequency, std::move(make));
}

void AudioClip::Make() const {
    std::call_once(made_, [this] {
        samples_ = make_();
        samples_.resize(size_t(sampleCount_), 0.0f);  // the mix trusts the declared length
        make_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
}

const std::vector<float>& AudioClip::samples() const {
    if (!ready()) Make();
    return samples_;
}

void AudioClip::Prepare(const AudioClipPtr& clip) {
    if (!clip || clip->ready() || clip->queued_.exchange(true)) return;
    const AudioClip* raw = clip.get();
    SynthesisWorker::Get().Add(clip, [raw] { raw->Make(); });
}

}  // namespace engine
