// Animation controller of an articulated figure, driven by named bool, int and float parameters
// and triggers. Parameters are kept in headless runs too, so tests can read what the game set.
// With a controller graph it plays the graph's states, cross-fading on each transition, and
// poses the object's Skeleton (when it has one and applyPose is set) in its frame update,
// so poses are in place before the after-frame updates add to them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipCrossFade.h"
#include "platform/core/Component.h"

namespace engine {

class Skeleton;

class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Consumes a set trigger: true once after SetTrigger (the controller graph calls this).
    bool ConsumeTrigger(std::string_view name);

    float speed = 1.0f;
    // Off: the graph still runs (states, transitions, triggers) but no bone is moved.
    bool applyPose = true;

    // Every trigger set so far, in order, for tests and the debug overlay.
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }

    // Starts the graph in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // Empty without a controller.
    std::string_view CurrentStateName() const;
    // The state fading out while a cross-fade runs; empty otherwise.
    std::string_view PreviousStateName() const;
    bool IsInTransition() const { return controller_ && player_.fading(); }
    float NormalizedTime() const { return player_.normalizedTime(); }
    // What the figure shows now, and posing the figure from such a snapshot (instant replays)
    // without touching the graph, its parameters or its clock.
    ClipCrossFade::Snapshot PlaybackSnapshot() const { return player_.snapshot(); }
    void ApplySnapshot(const ClipCrossFade::Snapshot& snapshot);
    // Advances the graph by `seconds` (Update does this with the frame's scaled time).
    void Step(float seconds);

    void Update() override;

private:
    struct Parameter {
        std::string name;
        float value = 0;  // bools are 0/1, ints are whole numbers
        bool trigger = false;
        uint64_t changedAt = 0;  // the change clock when the value last changed
    };
    void Set(std::string_view name, float value);
    void Arm(Parameter& p, bool armed);
    Parameter& Slot(std::string_view name);
    // The animator's parameter that a compiled condition reads.
    const Parameter& Read(const AnimatorController::Condition& c) const { return parameters_[conditionSlots_[size_t(c.slot)]]; }
    Parameter& Read(const AnimatorController::Condition& c) { return parameters_[conditionSlots_[size_t(c.slot)]]; }
    const Parameter* Find(std::string_view name) const;
    bool Holds(const AnimatorController::Transition& transition) const;
    bool TryTransitions(int from, bool triggered);
    // The transitions that wait for no trigger, from the present state, then from any state.
    void TryStanding();
    void Take(const AnimatorController::Transition& transition);
    void ApplyPose();
    Skeleton* FindSkeleton();

    std::vector<Parameter> parameters_;
    std::vector<size_t> conditionSlots_;  // the controller's parameter slots -> parameters_
    std::vector<std::string> triggerHistory_;
    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1, previousState_ = -1;
    uint64_t changeClock_ = 0, stateBeganAt_ = 0;
    int armedTriggers_ = 0;  // parameters whose trigger is set
    // The state and change clock at which every standing transition last failed.
    int standingFailedIn_ = -1;
    uint64_t standingFailedAt_ = 0;
    ClipCrossFade player_;
    Skeleton* skeleton_ = nullptr;
    bool skeletonSought_ = false;
    Pose pose_;
};

}  // namespace engine
