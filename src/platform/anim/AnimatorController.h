// A controller graph: states that play clips, and transitions between them guarded by the
// animator's parameters (bools, ints, triggers) and by how far the state's clip has played.
// Transitions that wait for a trigger are tried first (the present state's, then the any-state
// ones), then the others in the same order, each list in the order added; the first whose
// conditions all hold is taken and cross-fades over `duration`.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

class AnimatorController {
public:
    static constexpr int AnyState = -1;

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;  // none: the rest pose
        float speed = 1.0f;
    };
    struct Condition {
        // BecameTrue: the bool is set and turned true after the present state began.
        enum class Mode { If, IfNot, Equals, Trigger, BecameTrue };
        Mode mode = Mode::If;
        std::string parameter;
        int value = 0;  // Equals
        int slot = -1;  // index of the parameter in parameterNames(); set by AddTransition
    };
    struct Transition {
        int from = AnyState;
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1.0f;   // >= 0: only once the state has played this share of its clip
        float duration = 0.15f;   // cross-fade, seconds
        bool HasTrigger() const {
            for (const Condition& c : conditions)
                if (c.mode == Condition::Mode::Trigger) return true;
            return false;
        }
    };

    // The first state added is the default one.
    int AddState(std::string name, const AnimationClip* clip, float speed = 1.0f);
    void AddTransition(Transition transition);

    int FindState(std::string_view name) const;  // -1 when unknown
    const State& state(int index) const { return states_[size_t(index)]; }
    int stateCount() const { return int(states_.size()); }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Indices into transitions() leaving `from` (a state or AnyState) that wait for a trigger, or
    // that do not, in the order added.
    const std::vector<int>& TransitionsFrom(int from, bool triggered) const;
    // Whether a transition leaving `from` without a trigger waits for the clip to play far enough.
    bool StandingWaitsForClip(int from) const {
        const size_t origin = size_t(from + 1);
        return origin < standingTimed_.size() && standingTimed_[origin];
    }
    // Every parameter the conditions read, each once: an animator resolves them once per graph.
    const std::vector<std::string>& parameterNames() const { return parameterNames_; }

    static Condition If(std::string parameter) { return {Condition::Mode::If, std::move(parameter), 0}; }
    static Condition IfNot(std::string parameter) { return {Condition::Mode::IfNot, std::move(parameter), 0}; }
    static Condition Equals(std::string parameter, int value) {
        return {Condition::Mode::Equals, std::move(parameter), value};
    }
    static Condition Trigger(std::string parameter) { return {Condition::Mode::Trigger, std::move(parameter), 0}; }
    static Condition BecameTrue(std::string parameter) {
        return {Condition::Mode::BecameTrue, std::move(parameter), 0};
    }

private:
    int ParameterSlot(const std::string& name);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> parameterNames_;
    // Per origin (AnyState first, then each state) and kind: [from + 1][triggered].
    std::vector<std::vector<int>> outgoing_[2];
    std::vector<bool> standingTimed_;  // per origin, as outgoing_
};

}  // namespace engine
