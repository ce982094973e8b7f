// The last few state changes of one footballer (frame, from, to), for failing tests and overlays.
#pragma once
#include <array>
#include <string>

#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::Gameplay {

struct StateTransition {
    int Frame = 0;
    PlayerStates From = PlayerStates::Idle;
    PlayerStates To = PlayerStates::Idle;
};

class StateTransitionLog {
public:
    static constexpr int Capacity = 16;

    void Record(int frame, PlayerStates from, PlayerStates to);
    int Count() const { return count_; }
    // 0 is the oldest entry still kept, Count() - 1 the latest.
    const StateTransition& At(int index) const;
    // One "frame: From -> To" line per entry, oldest first.
    std::string Describe() const;

private:
    std::array<StateTransition, Capacity> entries_{};
    int next_ = 0;
    int count_ = 0;
};

}  // namespace Varnel::Dorvalo::Gameplay
