// Controller graph construction.
#include "platform/anim/AnimatorController.h"

namespace engine {

// Grows the graph as lists addressed by index; nothing is removed, so an index handed out keeps
// naming the same state, transition or parameter. Adding a transition turns its parameter names
// into slots and files its index by origin and by whether it waits for a trigger. Lookups then
// return a ready list instead of scanning the transitions.
int AnimatorController::AddState(std::string name, const AnimationClip* clip, float speed) {
    states_.push_back({std::move(name), clip, speed});
    return int(states_.size()) - 1;
}

void AnimatorController::AddTransition(Transition transition) {
    for (Condition& c : transition.conditions) c.slot = ParameterSlot(c.parameter);
    std::vector<std::vector<int>>& lists = outgoing_[transition.HasTrigger() ? 1 : 0];
    // Origins are shifted up by one so that AnyState (-1) uses list 0 and state 2 uses list 3.
    const size_t origin = size_t(transition.from + 1);
    if (lists.size() <= origin) lists.resize(origin + 1);
    lists[origin].push_back(int(transitions_.size()));
    if (!transition.HasTrigger() && transition.exitTime >= 0) {
        if (standingTimed_.size() <= origin) standingTimed_.resize(origin + 1);
        standingTimed_[origin] = true;
    }
    transitions_.push_back(std::move(transition));
}

const std::vector<int>& AnimatorController::TransitionsFrom(int from, bool triggered) const {
    // Shared empty list, so an origin without transitions can still be answered by reference.
    static const std::vector<int> none;
    const std::vector<std::vector<int>>& lists = outgoing_[triggered ? 1 : 0];
    const size_t origin = size_t(from + 1);
    return origin < lists.size() ? lists[origin] : none;
}

int AnimatorController::ParameterSlot(const std::string& name) {
    for (size_t i = 0; i < parameterNames_.size(); ++i)
        if (parameterNames_[i] == name) return int(i);
    parameterNames_.push_back(name);
    return int(parameterNames_.size()) - 1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

}  // namespace engine
