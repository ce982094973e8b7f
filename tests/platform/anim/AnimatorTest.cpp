// Clips, the controller graph and posing: keys are sampled with easing and wrap for loops, a
// bool change cross-fades between states, a trigger plays its clip once and hands back, and
// the pose lands on the skeleton's bones; the legacy player poses only clips it knows.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

using AC = AnimatorController;

// The knee angle (degrees about X) of a pose.
float Knee(const Pose& pose) { return pose[HumanBone::LowerLegL].eulerAngles().x; }

// Turns one joint only, so a single angle tells which clip, or which blend of two, a pose came
// from.
AnimationClip::Key KneeAt(float time, float degrees) { return {time, {{HumanBone::LowerLegL, {degrees, 0, 0}}}, {}}; }

// Registering makes the clip findable by name, which the legacy player's Play relies on. The
// graph's states get plain pointers, so the fixture keeps the returned pointers as members.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<AnimationClip::Key> keys) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop, keys);
    AnimationClip::Register(clip);
    return clip;
}

class AnimatorGraph : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Each clip has one key and so holds one angle throughout: 0 for idle, 80 for run, 40 for
        // kick.
        idle = Clip("TestIdle", 1, true, {KneeAt(0, 0)});
        run = Clip("TestRun", 1, true, {KneeAt(0, 80)});
        kick = Clip("TestKick", 0.5f, false, {KneeAt(0, 40)});
        auto graph = std::make_shared<AC>();
        const int i = graph->AddState("Idle", idle.get());
        const int r = graph->AddState("Run", run.get());
        const int k = graph->AddState("Kick", kick.get());
        // The last two values are the exit time and the fade in seconds. An exit time of -1 lets
        // the transition go as soon as its condition holds; 1.0 waits until the clip has played
        // through once.
        graph->AddTransition({i, r, {AC::If("Running")}, -1, 0.2f});
        graph->AddTransition({r, i, {AC::IfNot("Running")}, -1, 0.2f});
        graph->AddTransition({AC::AnyState, k, {AC::Trigger("Kick")}, -1, 0.1f});
        // When the kick ends with Running set, this and the unconditional transition below are
        // both due, and Run must win; the one below is the way back to Idle.
        graph->AddTransition({k, r, {AC::If("Running")}, 1.0f, 0.1f});
        graph->AddTransition({k, i, {}, 1.0f, 0.1f});

        GameObject* figure = GameObject::Create("Figure");
        skeleton = figure->AddComponent<Skeleton>();
        for (int b = 0; b < kHumanBoneCount; ++b)
            skeleton->Bind(HumanBone(b), GameObject::Create("Bone", figure->transform())->transform());
        animator = figure->AddComponent<Animator>();
        animator->SetController(graph);
    }
    void TearDown() override { World::Reset(); }

    // Read from the bone and not from the animator, so a check covers the whole way from graph to
    // skeleton.
    float BoneKnee() const { return skeleton->bone(HumanBone::LowerLegL)->localRotation.eulerAngles().x; }

    std::shared_ptr<AnimationClip> idle, run, kick;
    Skeleton* skeleton = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimationClipTest, KeysEaseBetweenThemselvesAndLoopsWrapIntoTheirFirstKey) {
    // The second key lies halfway through the loop, so the other half leads back to the first: 1.5
    // s gives 30 again, 2 s gives 0, and 3 s wraps to 1 s and gives 60.
    const AnimationClip swing("TestSwing", 2, true, {KneeAt(0, 0), KneeAt(1, 60)});
    Pose pose;
    struct Case {
        float time, knee;
    };
    // Easing: a quarter of the way in time is less than a quarter of the way in angle.
    for (const Case& c : {Case{0, 0}, Case{1, 60}, Case{0.5f, 30}, Case{1.5f, 30}, Case{2, 0}, Case{3, 60}}) {
        swing.Sample(c.time, pose);
        EXPECT_NEAR(Knee(pose), c.knee, 0.01f) << "t = " << c.time;
    }
    // A straight line would give 0.25 x 60 = 15 here.
    swing.Sample(0.25f, pose);
    EXPECT_LT(Knee(pose), 15.0f);
    EXPECT_GT(Knee(pose), 0.0f);

    // The first key sits at 0.5 s, so that time 0 falls before it.
    const AnimationClip once("TestOnce", 2, false, {KneeAt(0.5f, 10), KneeAt(1, 60)});
    once.Sample(0, pose);
    EXPECT_NEAR(Knee(pose), 10, 0.01f) << "before its first key a clip holds that key";
    once.Sample(5, pose);
    EXPECT_NEAR(Knee(pose), 60, 0.01f) << "past its end a one-shot holds its last key";
}

TEST_F(AnimatorGraph, RunningCrossFadesFromIdleToRun) {
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(BoneKnee(), 0, 0.01f);

    animator->SetBool("Running", true);
    // A tiny step takes the transition and leaves the fade almost whole. The target is the current
    // state from this moment, while the old one stays readable as the previous state.
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->PreviousStateName(), "Idle");
    animator->Step(0.1f);  // half of the 0.2 s fade
    // Half of 0 and 80. The narrow tolerance matters: a straight fade that also counted the 0.01 s
    // step would stand at 0.55 x 80 = 44.
    EXPECT_NEAR(BoneKnee(), 40, 1.0f) << "halfway through the fade the pose is halfway";
    // Brings the fade to at least 0.25 s, past its 0.2 s length.
    animator->Step(0.15f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(BoneKnee(), 80, 0.01f);

    animator->SetBool("Running", false);
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorGraph, ATriggerPlaysItsClipOnceAndHandsBack) {
    animator->SetTrigger("Kick");
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Kick");
    EXPECT_FALSE(animator->IsTriggerSet("Kick")) << "taking the transition uses the trigger up";
    animator->Step(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Kick") << "not before its clip has played";
    // 0.3 + 0.25 s passes the end of the 0.5 s clip, where the step before fell short of it.
    animator->Step(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "once played, back to what the bools ask for";
    for (int i = 0; i < 10; ++i) animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger does not play again";

    animator->SetBool("Running", true);
    // Leaves two transitions open from Idle in the same step, Running's own and the any-state
    // kick.
    animator->SetTrigger("Kick");
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Kick") << "a trigger goes before a bool's standing condition";
    animator->Step(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // The history keeps both kicks of this test although each trigger has been used up.
    EXPECT_EQ(animator->TriggerHistory().size(), 2u);
}

TEST_F(AnimatorGraph, ResettingOrConsumingAnUnsetTriggerDoesNotSilenceTheNextOne) {
    // Neither call may leave a pending cancellation behind that would swallow the SetTrigger that
    // follows.
    animator->ResetTrigger("Kick");
    EXPECT_FALSE(animator->ConsumeTrigger("Kick"));
    animator->SetTrigger("Kick");
    animator->SetTrigger("Kick");
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Kick");
}

TEST_F(AnimatorGraph, TheSameTriggerRestartsAPlayingAction) {
    animator->SetTrigger("Kick");
    animator->Step(0.01f);
    // Takes the kick to about 0.8 of its length. Without a restart the next step would read about
    // 0.82; with one it is near 0.02, hence the 0.1 limit below.
    animator->Step(0.4f);
    animator->SetTrigger("Kick");
    animator->Step(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Kick");
    EXPECT_LT(animator->NormalizedTime(), 0.1f);
}

TEST_F(AnimatorGraph, WithoutPosingTheGraphRunsAndTheBonesStay) {
    animator->applyPose = false;
    animator->SetBool("Running", true);
    // One second in all outlasts the 0.2 s fade, so with posing on the knee would stand at 80.
    animator->Step(0.5f);
    animator->Step(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_NEAR(BoneKnee(), 0, 0.01f);
}

TEST_F(AnimatorGraph, TheLegacyPlayerPosesKnownClipsAndCrossFades) {
    auto* legacy = skeleton->gameObject()->AddComponent<Animation>();
    // Stops the animator from writing Idle's 0 degrees over the legacy player's pose.
    animator->applyPose = false;
    legacy->Play("TestRun");
    FrameLoop::RunFrame(0.01f);
    EXPECT_NEAR(BoneKnee(), 80, 0.01f);
    legacy->CrossFade("TestKick", 0.2f);
    EXPECT_EQ(legacy->CurrentClip(), "TestKick");
    EXPECT_FLOAT_EQ(legacy->FadeSeconds(), 0.2f);

    // Clears the 80 degrees left by TestRun, so that a knee at 0 afterwards means nothing was
    // posed.
    skeleton->ApplyRest();
    legacy->Play("NoSuchClip");
    FrameLoop::RunFrame(0.01f);
    EXPECT_NEAR(BoneKnee(), 0, 0.01f) << "an unknown clip leaves the pose to the animator";
    // The name asked for is reported even when no such clip is registered.
    EXPECT_EQ(legacy->CurrentClip(), "NoSuchClip");
}

}  // namespace
