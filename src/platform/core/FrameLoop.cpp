// The one function that runs a frame.
#include "platform/core/FrameLoop.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

// Frame order, fixed and deterministic:
//   1. Start for components that have not run yet
//   2. fixed steps that the scaled clock owes: FixedUpdate, physics step, contact callbacks
//   3. input snapshot
//   4. Update
//   5. due delayed calls
//   6. LateUpdate
//   7. render
//   8. GUI pass (OnGUI), skipped when nobody watches
//   9. due destroys
//  10. pending scene switch
// A held frame (an instant replay) runs: real clock, input snapshot, heldFrame, render, canvases.
void FrameLoop::RunFrame(float realDeltaSeconds) {
    lastFrameHeld_ = hooks_.holdWorld && hooks_.holdWorld();
    if (lastFrameHeld_) {
        RunHeldFrame(realDeltaSeconds);
        return;
    }
    AdvanceClock(realDeltaSeconds);
    World::RunStarts();
    RunFixedSteps();
    if (hooks_.inputSnapshot) hooks_.inputSnapshot();
    World::RunUpdate();
    World::RunDueDelayedCalls();
    World::RunLateUpdate();
    if (hooks_.afterLateUpdate) hooks_.afterLateUpdate();
    if (hooks_.render) hooks_.render();
    if (!Application::isUnwatched) {
        if (hooks_.beginGUI) hooks_.beginGUI();
        World::RunGUI();
        if (hooks_.endGUI) hooks_.endGUI();
    }
    World::RunDueDestroys();
    SceneManager::ProcessPending();
}

void FrameLoop::RunHeldFrame(float realDeltaSeconds) {
    AdvanceUnscaledClock(realDeltaSeconds);
    Time::deltaTime = 0;
    if (hooks_.inputSnapshot) hooks_.inputSnapshot();
    if (hooks_.heldFrame) hooks_.heldFrame();
    if (hooks_.render) hooks_.render();
    if (!Application::isUnwatched) {
        if (hooks_.beginGUI) hooks_.beginGUI();
        if (hooks_.endGUI) hooks_.endGUI();
    }
}

void FrameLoop::AdvanceUnscaledClock(float realDeltaSeconds) {
    const float dt = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::preciseUnscaled_ += dt;
    Time::unscaledTime = float(Time::preciseUnscaled_);
    ++Time::frameCount;
}

void FrameLoop::AdvanceClock(float realDeltaSeconds) {
    AdvanceUnscaledClock(realDeltaSeconds);
    const float dt = Time::unscaledDeltaTime;
    Time::deltaTime = dt * Time::timeScale;
    Time::preciseTime_ += Time::deltaTime;
    Time::time = float(Time::preciseTime_);
    Time::fixedAccumulator_ += Time::deltaTime;
}

void FrameLoop::RunFixedSteps() {
    const float frameDelta = Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    while (Time::fixedAccumulator_ >= step - 1e-9) {
        Time::fixedAccumulator_ -= step;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        World::RunFixedUpdate();
        if (hooks_.physicsStep) hooks_.physicsStep(Time::fixedDeltaTime);
        if (hooks_.dispatchContacts) hooks_.dispatchContacts();
    }
    Time::deltaTime = frameDelta;
}

}  // namespace engine
