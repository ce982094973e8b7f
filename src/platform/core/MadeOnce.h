// A value made once: when first used, or ahead of that on a background queue. Whichever comes
// first makes it and any other waits, so no thread ever sees it half made. Used for what the
// start should not pay for and nobody may need: synthesised sounds, painted art.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/BackgroundQueue.h"

namespace engine {

template <class T>
class MadeOnce {
public:
    using Maker = std::function<T()>;

    // Already made.
    explicit MadeOnce(T value) : value_(std::move(value)), ready_(true) {}
    // Made by `make`, once.
    explicit MadeOnce(Maker make) : make_(std::move(make)) {}

    bool ready() const { return ready_.load(std::memory_order_acquire); }

    // Made now, on this thread, if it is not yet. Writes through the non-const form are the
    // caller's to order, as for any plain value.
    const T& Get() const {
        if (!ready()) Make();
        return value_;
    }
    T& Get() {
        if (!ready()) Make();
        return value_;
    }

    // The value with no check, for a hot loop on a thread that has already seen it made
    // (ready() true, or Get() returned).
    const T& made() const { return value_; }
    T& made() { return value_; }

    // Queues the making on `queue`, once. `owner` (what holds this) is kept alive until it is made.
    void MakeAhead(BackgroundQueue& queue, std::shared_ptr<const void> owner) const {
        if (ready() || queued_.exchange(true)) return;
        queue.Add([this, owner = std::move(owner)] { Make(); });
    }

private:
    void Make() const {
        std::call_once(made_, [this] {
            value_ = make_();
            make_ = nullptr;  // frees what the maker captured
            ready_.store(true, std::memory_order_release);
        });
    }

    mutable T value_{};
    mutable Maker make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::atomic<bool> queued_{false};
};

}  // namespace engine
