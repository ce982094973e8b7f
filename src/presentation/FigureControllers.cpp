// Controller graphs: locomotion by the running bools, actions by triggers from any state, and
// actions back to locomotion when their clip ends.
#include "presentation/FigureControllers.h"

#include "platform/anim/AnimationClip.h"
#include "presentation/FigureClips.h"

namespace Varnel::Dorvalo {
namespace {

using engine::AnimatorController;
using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;

constexpr float LocomotionFade = 0.2f;
constexpr float ActionFade = 0.1f;
constexpr float ReturnFade = 0.25f;

struct Locomotion {
    int idle, run, sprint;
};

int State(AnimatorController& graph, const char* clip, float speed = 1) {
    return graph.AddState(clip, engine::AnimationClip::Find(clip), speed);
}

// Idle, run and sprint follow "Running" and "Sprinting" (the latter only counts while running).
Locomotion AddLocomotion(AnimatorController& graph, const char* runClip, bool sprints) {
    Locomotion l{State(graph, FigureClips::Idle), State(graph, runClip), -1};
    const auto go = [&](int from, int to, std::vector<Condition> when) {
        graph.AddTransition({from, to, std::move(when), -1, LocomotionFade});
    };
    if (sprints) {
        l.sprint = State(graph, FigureClips::Sprint);
        go(l.idle, l.sprint, {AnimatorController::If("Running"), AnimatorController::If("Sprinting")});
        go(l.run, l.sprint, {AnimatorController::If("Sprinting")});
        go(l.sprint, l.idle, {AnimatorController::IfNot("Running")});
        go(l.sprint, l.run, {AnimatorController::IfNot("Sprinting")});
    }
    go(l.idle, l.run, {AnimatorController::If("Running")});
    go(l.run, l.idle, {AnimatorController::IfNot("Running")});
    return l;
}

// From `from` back to whichever locomotion state the bools ask for, once `extra` holds.
void AddReturn(AnimatorController& graph, const Locomotion& l, int from, std::vector<Condition> extra, float exitTime) {
    const auto add = [&](int to, std::vector<Condition> when) {
        for (const Condition& c : extra) when.push_back(c);
        graph.AddTransition({from, to, std::move(when), exitTime, ReturnFade});
    };
    if (l.sprint >= 0) add(l.sprint, {AnimatorController::If("Running"), AnimatorController::If("Sprinting")});
    add(l.run, {AnimatorController::If("Running")});
    add(l.idle, {});
}

// A clip started by a trigger from any state, that hands back to locomotion when it ends.
int AddAction(AnimatorController& graph, const Locomotion& l, const char* clip, const char* trigger) {
    const int state = State(graph, clip);
    graph.AddTransition({AnimatorController::AnyState, state, {AnimatorController::Trigger(trigger)}, -1, ActionFade});
    AddReturn(graph, l, state, {}, 1.0f);
    return state;
}

// A held pose started by a trigger; it lasts until another trigger comes or the figure sets
// off running (not merely keeps running from before, as a keeper who catches on the run does).
int AddHeld(AnimatorController& graph, const Locomotion& l, const char* clip, std::vector<Condition> when) {
    const int state = State(graph, clip);
    graph.AddTransition({AnimatorController::AnyState, state, std::move(when), -1, ActionFade});
    graph.AddTransition({state, l.run, {AnimatorController::BecameTrue("Running")}, -1, ReturnFade});
    return state;
}

std::shared_ptr<const AnimatorController> BuildFootballer() {
    FigureClips::Register();
    auto graph = std::make_shared<AnimatorController>();
    const Locomotion l = AddLocomotion(*graph, FigureClips::Run, true);
    // The throw-in taker's "Pass" is his throw: tried before the any-state pass.
    const int holdOut = State(*graph, FigureClips::HoldOut);
    const int thrown = State(*graph, FigureClips::Throw);
    graph->AddTransition({holdOut, thrown, {AnimatorController::Trigger("Pass")}, -1, ActionFade});
    AddReturn(*graph, l, thrown, {}, 1.0f);
    graph->AddTransition({AnimatorController::AnyState, holdOut, {AnimatorController::Trigger("Out")}, -1, ActionFade});

    const int tackle = AddAction(*graph, l, FigureClips::Tackle, "Tackle");
    AddReturn(*graph, l, tackle, {AnimatorController::Trigger("EndState")}, -1);
    AddAction(*graph, l, FigureClips::Tackled, "Tackled");
    AddAction(*graph, l, FigureClips::Pass, "Pass");
    AddAction(*graph, l, FigureClips::Shoot, "Shoot");
    AddAction(*graph, l, FigureClips::DiveLeft, "DiveLeft");
    AddAction(*graph, l, FigureClips::DiveRight, "DiveRight");
    AddHeld(*graph, l, FigureClips::BallInHand, {AnimatorController::Trigger("BallInHand")});
    AddHeld(*graph, l, FigureClips::Celebrate, {AnimatorController::Trigger("Happy")});
    AddHeld(*graph, l, FigureClips::Sad, {AnimatorController::Trigger("Sad")});
    for (int i = 0; i < 4; ++i)
        AddHeld(*graph, l, FigureClips::Warmup[i],
                {AnimatorController::Trigger("Warmup"), AnimatorController::Equals("WarmupNum", i)});
    graph->AddTransition({AnimatorController::AnyState, l.idle, {AnimatorController::Trigger("Reset")}, -1, ActionFade});
    // An "EndState" with nothing to end is used up, so it cannot end a later action early.
    graph->AddTransition({AnimatorController::AnyState, l.idle, {AnimatorController::Trigger("EndState"),
                                                                 AnimatorController::IfNot("Running")}, -1, ReturnFade});
    graph->AddTransition({AnimatorController::AnyState, l.run, {AnimatorController::Trigger("EndState"),
                                                                AnimatorController::If("Running")}, -1, ReturnFade});
    return graph;
}

std::shared_ptr<const AnimatorController> BuildReferee() {
    FigureClips::Register();
    auto graph = std::make_shared<AnimatorController>();
    const Locomotion l = AddLocomotion(*graph, FigureClips::RefereeRun, false);
    const int whistle = AddAction(*graph, l, FigureClips::Whistle, "Refery");
    AddReturn(*graph, l, whistle, {AnimatorController::Trigger("EndState")}, -1);
    graph->AddTransition({AnimatorController::AnyState, l.idle, {AnimatorController::Trigger("EndState")}, -1, ReturnFade});
    return graph;
}

}  // namespace

std::shared_ptr<const AnimatorController> FigureControllers::Footballer() {
    static const std::shared_ptr<const AnimatorController> graph = BuildFootballer();
    return graph;
}

std::shared_ptr<const AnimatorController> FigureControllers::Referee() {
    static const std::shared_ptr<const AnimatorController> graph = BuildReferee();
    return graph;
}

}  // namespace Varnel::Dorvalo
