// Lists made with a margin stay complete while no two movers have closed in by more than the
// margin less the reach asked for: each has gone at most `drift_` along either axis.
#include "platform/physics/MoverNeighbours.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::bullet {
namespace {

// How much further than its reach a list looks: a few frames of two sprinters closing in.
constexpr btScalar kMargin = 1;
// For rounding in the sums that compare distances.
constexpr btScalar kSlack = 1e-3f;

// The test a move makes of each mover, with the margin in place of its reach.
bool Near(const MoverSpot& a, const MoverSpot& b, btScalar reach) {
    const btScalar within = a.radius + b.radius + reach;
    return !(std::fabs(b.x - a.x) >= within || std::fabs(b.z - a.z) >= within);
}

}  // namespace

void MoverNeighbours::Forget(size_t moverCount) {
    count_ = moverCount;
    made_ = false;
    lists_.resize(count_ * count_);
    lengths_.resize(count_);
    everyone_.resize(count_);
    std::iota(everyone_.begin(), everyone_.end(), 0);
    madeAt_.resize(count_);
}

void MoverNeighbours::Moved(int slot, const MoverSpot& spot) {
    if (!made_) return;
    const MoverSpot& then = madeAt_[size_t(slot)];
    const btScalar dx = std::fabs(spot.x - then.x), dz = std::fabs(spot.z - then.z);
    if (std::isnan(dx) || std::isnan(dz)) {  // a place that is no number: no drift can be told
        made_ = false;
        return;
    }
    drift_ = std::max({drift_, dx, dz});
}

std::span<const int> MoverNeighbours::Around(int slot, btScalar reach, const std::vector<MoverSpot>& spots) {
    if (reach + kSlack > kMargin) return everyone_;
    if (!made_ || !(reach + 2 * drift_ + kSlack <= kMargin)) Make(spots);
    const size_t row = size_t(slot) * count_;
    return {lists_.data() + row, size_t(lengths_[size_t(slot)])};
}

void MoverNeighbours::Make(const std::vector<MoverSpot>& spots) {
    std::fill(lengths_.begin(), lengths_.end(), 0);
    for (size_t i = 0; i < count_; ++i)
        for (size_t j = i + 1; j < count_; ++j) {
            if (!Near(spots[i], spots[j], kMargin)) continue;
            lists_[i * count_ + size_t(lengths_[i]++)] = int(j);
            lists_[j * count_ + size_t(lengths_[j]++)] = int(i);
        }
    madeAt_ = spots;
    drift_ = 0;
    made_ = true;
}

}  // namespace engine::bullet
