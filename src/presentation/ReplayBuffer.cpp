// Ring of replay samples.
#include "presentation/ReplayBuffer.h"

#include <algorithm>

namespace Varnel::Dorvalo::UI {

ReplayBuffer::ReplayBuffer() : samples_(std::make_unique<std::array<Sample, Capacity>>()) {}

void ReplayBuffer::Commit() {
    next_ = (next_ + 1) % Capacity;
    count_ = std::min(count_ + 1, Capacity);
}

const ReplayBuffer::Sample& ReplayBuffer::At(int index) const {
    const int oldest = (next_ - count_ + Capacity) % Capacity;
    return (*samples_)[size_t((oldest + index) % Capacity)];
}

void ReplayBuffer::Around(float t, const Sample*& before, const Sample*& after, float& blend) const {
    // Samples are in time order: the first one at or after t, by bisection.
    int lo = 0, hi = count_ - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (At(mid).time < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    after = &At(lo);
    before = &At(std::max(lo - 1, 0));
    const float span = after->time - before->time;
    blend = span > 0 ? std::clamp((t - before->time) / span, 0.0f, 1.0f) : 1.0f;
}

}  // namespace Varnel::Dorvalo::UI
