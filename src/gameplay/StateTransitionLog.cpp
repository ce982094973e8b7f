// Ring buffer of a footballer's recent state changes.
#include "gameplay/StateTransitionLog.h"

#include "gameplay/GameplayNames.h"

namespace Varnel::Dorvalo::Gameplay {

// Keeps the latest 16 changes in a fixed array: Record overwrites the oldest once full, and
// Describe reads them back through At.
void StateTransitionLog::Record(int frame, PlayerStates from, PlayerStates to) {
    entries_[size_t(next_)] = {frame, from, to};
    next_ = (next_ + 1) % Capacity;
    if (count_ < Capacity) ++count_;
}

const StateTransition& StateTransitionLog::At(int index) const {
    // Adding Capacity keeps the remainder from going negative: next_ 3 with count_ 16 gives slot
    // 3, the next to be overwritten.
    const int oldest = (next_ - count_ + Capacity) % Capacity;
    return entries_[size_t((oldest + index) % Capacity)];
}

std::string StateTransitionLog::Describe() const {
    std::string text;
    for (int i = 0; i < count_; ++i) {
        const StateTransition& t = At(i);
        text += std::to_string(t.Frame) + ": ";
        text += PlayerStateName(t.From);
        text += " -> ";
        text += PlayerStateName(t.To);
        text += '\n';
    }
    return text;
}

}  // namespace Varnel::Dorvalo::Gameplay
