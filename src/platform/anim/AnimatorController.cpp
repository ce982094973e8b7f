// Controller graph construction.
#include "platform/anim/AnimatorController.h"

namespace engine {

int AnimatorController::AddState(std::string name, const AnimationClip* clip, float speed) {
    states_.push_back({std::move(name), clip, speed});
    return int(states_.size()) - 1;
}

void AnimatorController::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

}  // namespace engine
