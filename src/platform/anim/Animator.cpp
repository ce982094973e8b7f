// Named animation parameters and the controller graph that turns them into poses.
#include "platform/anim/Animator.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
// Stores named parameters as numbers and steps a graph of states whose clips play through a
// cross-fading player. Each step advances the clip, tries transitions that need a trigger, then
// the standing ones, and finally poses the skeleton. Values must change through Set, because its
// change clock drives both BecameTrue and the shortcut in TryStanding. Trigger flags must change
// through Arm, because Step skips the trigger pass when the armed count is zero.
constexpr size_t kTriggerHistory = 256;
}  // namespace

// Creates a missing parameter as zero and unarmed. Adding one may move the storage, so a returned
// reference should not be kept across another Slot call; the indexes in conditionSlots_ stay good.
Animator::Parameter& Animator::Slot(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return p;
    parameters_.push_back({std::string(name), 0, false});
    return parameters_.back();
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::Set(std::string_view name, float value) {
    Parameter& p = Slot(name);
    // Writing the same value again must not move the clock, or a bool set to true every frame
    // would keep counting as newly true.
    if (p.value == value) return;
    p.value = value;
    p.changedAt = ++changeClock_;
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->value != 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) { Set(name, float(value)); }
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? int(p->value) : 0;
}
void Animator::SetFloat(std::string_view name, float value) { Set(name, value); }
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.0f;
}

void Animator::Arm(Parameter& p, bool armed) {
    // Only a real flip is counted, so setting a trigger twice before it is used still adds one.
    if (p.trigger == armed) return;
    p.trigger = armed;
    armedTriggers_ += armed ? 1 : -1;
}

void Animator::SetTrigger(std::string_view name) {
    Arm(Slot(name), true);
    if (triggerHistory_.capacity() == 0) triggerHistory_.reserve(kTriggerHistory);
    // Once 256 names are recorded later ones are dropped from the history, though the trigger
    // itself is still armed.
    if (triggerHistory_.size() < kTriggerHistory) triggerHistory_.emplace_back(name);
}
void Animator::ResetTrigger(std::string_view name) { Arm(Slot(name), false); }
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->trigger;
}
bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter& p = Slot(name);
    bool was = p.trigger;
    Arm(p, false);
    return was;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // -1 means no state. The remembered failure is cleared too, since state 0 of the new graph
    // could otherwise match one noted for the old graph.
    state_ = previousState_ = standingFailedIn_ = -1;
    player_.Stop();
    conditionSlots_.clear();
    if (!controller_) return;
    // An absent parameter reads as zero, so giving every one a slot now changes nothing.
    for (const std::string& name : controller_->parameterNames())
        conditionSlots_.push_back(size_t(&Slot(name) - parameters_.data()));
    // With no states state_ stays -1, which makes Step return at once.
    if (controller_->stateCount() == 0) return;
    state_ = 0;
    const AnimatorController::State& first = controller_->state(0);
    player_.Start(first.clip, first.speed, 0);
}

std::string_view Animator::CurrentStateName() const {
    return controller_ && state_ >= 0 ? std::string_view(controller_->state(state_).name) : std::string_view();
}

std::string_view Animator::PreviousStateName() const {
    return IsInTransition() && previousState_ >= 0 ? std::string_view(controller_->state(previousState_).name)
                                                   : std::string_view();
}

bool Animator::Holds(const AnimatorController::Transition& transition) const {
    using Mode = AnimatorController::Condition::Mode;
    // A negative exitTime means no wait; 0.75 blocks the transition until three quarters of the
    // clip has played.
    if (transition.exitTime >= 0 && player_.normalizedTime() < transition.exitTime) return false;
    bool triggered = false;
    for (const AnimatorController::Condition& c : transition.conditions) {
        const Parameter& p = Read(c);
        switch (c.mode) {
            case Mode::If: if (p.value == 0.0f) return false; break;
            case Mode::IfNot: if (p.value != 0.0f) return false; break;
            // The stored float is cut to a whole number first, so 2.9 equals 2.
            case Mode::Equals: if (int(p.value) != c.value) return false; break;
            // The change must be later than the entry into this state. Entered at clock 7, a bool
            // last changed at 7 fails, while one turned true at 8 passes.
            case Mode::BecameTrue: if (p.value == 0.0f || p.changedAt <= stateBeganAt_) return false; break;
            case Mode::Trigger:
                if (!p.trigger) return false;
                triggered = true;
                break;
        }
    }
    // Without a trigger, a transition into the state already playing would restart it forever.
    return triggered || transition.to != state_;
}

// The first transition that holds, in the controller's order, wins. The search ends there because
// Take has already changed state_.
bool Animator::TryTransitions(int from, bool triggered) {
    for (int index : controller_->TransitionsFrom(from, triggered)) {
        const AnimatorController::Transition& t = controller_->transitions()[size_t(index)];
        if (!Holds(t)) continue;
        Take(t);
        return true;
    }
    return false;
}

void Animator::Take(const AnimatorController::Transition& transition) {
    // Spends only the triggers this transition asked for; others stay armed for later steps.
    for (const AnimatorController::Condition& c : transition.conditions)
        if (c.mode == AnimatorController::Condition::Mode::Trigger) Arm(Read(c), false);
    previousState_ = state_;
    state_ = transition.to;
    stateBeganAt_ = changeClock_;
    const AnimatorController::State& next = controller_->state(state_);
    player_.Start(next.clip, next.speed, transition.duration);
}

void Animator::Step(float seconds) {
    if (!controller_ || state_ < 0) return;
    // Advancing first lets exit times see this frame's progress, and posing last shows a newly
    // entered state in the same step.
    player_.Advance(seconds * speed);
    // Triggers are events and go before the standing conditions of bools and ints. With none
    // armed, no transition that waits for one can hold.
    const int any = AnimatorController::AnyState;
    const bool armed = armedTriggers_ > 0;
    // The current state's own transitions go before those from any state. A trigger transition
    // that is taken skips the standing ones, so a step makes one change of state at most.
    if (!(armed && (TryTransitions(state_, true) || TryTransitions(any, true)))) TryStanding();
    if (applyPose) ApplyPose();
}

void Animator::TryStanding() {
    // These read parameter values and, some, the clip's progress. Once all have failed, they fail
    // again until a value changes or the state does (re-entering a state only makes BecameTrue
    // harder to meet), unless one of them waits for the clip.
    if (standingFailedIn_ == state_ && standingFailedAt_ == changeClock_) return;
    const int any = AnimatorController::AnyState;
    if (TryTransitions(state_, false) || TryTransitions(any, false)) return;
    // Clip progress can make such a transition hold with no value changing, so this failure must
    // not be remembered.
    if (controller_->StandingWaitsForClip(state_) || controller_->StandingWaitsForClip(any)) return;
    // If state 2 fails at clock 40, later steps skip the search until the clock reaches 41 or the
    // state is no longer 2.
    standingFailedIn_ = state_;
    standingFailedAt_ = changeClock_;
}

void Animator::Update() { Step(Time::deltaTime); }

Skeleton* Animator::FindSkeleton() {
    // A separate flag records the search, so an object without a skeleton is not searched again
    // every frame.
    if (!skeletonSought_) {
        skeleton_ = gameObject()->GetComponent<Skeleton>();
        skeletonSought_ = true;
    }
    return skeleton_;
}

// Poses the skeleton from a captured fade and leaves the player and the current state as they are.
// Nothing is applied without a skeleton or when sampling returns false.
void Animator::ApplySnapshot(const ClipCrossFade::Snapshot& snapshot) {
    Pose scratch;
    if (FindSkeleton() && ClipCrossFade::Sample(snapshot, pose_, scratch)) skeleton_->Apply(pose_);
}

void Animator::ApplyPose() {
    if (FindSkeleton() && player_.Sample(pose_)) skeleton_->Apply(pose_);
}

}  // namespace engine
