// Lifecycle order, activity, destroys and templates of the component model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// One log shared by all recorders, so that the order of callbacks across different objects can be
// compared.
std::vector<std::string> g_log;

// Appends its id and the callback's name to g_log for each callback it gets. The id is public so
// that a builder can change it after construction, which shows whether Awake ran before or after
// that change.
class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { g_log.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
    void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
    void Start() override { g_log.push_back(id_ + ".Start"); }
    void Update() override { g_log.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_log.push_back(id_ + ".LateUpdate"); }
    void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
    std::string id_;
};

// Declares no callback of its own: it updates through Recorder's.
class QuietRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Cleared after the reset, so that nothing the reset may log reaches the test.
        g_log.clear();
    }
    void TearDown() override { World::Reset(); }
};

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndPhasesFollowCreationOrder) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject::Create("b")->AddComponent<Recorder>("b");
    // Outside a build, AddComponent wakes the component at once, so a is awake and enabled before
    // b exists. Start is not in the log yet because it waits for a frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_log.clear();
    FrameLoop::RunFrame(1 / 60.f);
    // The frame goes phase by phase and not object by object: both Starts come before the first
    // Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentThatStartsLateStillRunsInCreationOrder) {
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Recorder>("late");
    // Switched off before any frame has run, so its Start is still owed when it is switched on
    // again.
    late->SetActive(false);
    GameObject::Create("early")->AddComponent<Recorder>("early");
    FrameLoop::RunFrame(1 / 60.f);
    late->SetActive(true);
    g_log.clear();
    FrameLoop::RunFrame(1 / 60.f);
    // The object named late was created first, so it updates ahead of early although it started a
    // frame later. There is no early.Start here because that ran in the first frame, before the
    // log was cleared.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "early.Update", "late.LateUpdate",
                                               "early.LateUpdate"}));
}

TEST_F(LifecycleTest, ACallbackInheritedFromABaseClassStillRuns) {
    GameObject::Create("q")->AddComponent<QuietRecorder>("q");
    FrameLoop::RunFrame(1 / 60.f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"q.Awake", "q.OnEnable", "q.Start", "q.Update", "q.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateRunsAwakeAfterTheBuilderFilledTheFields) {
    Template::Register("thing", [] {
        GameObject* o = GameObject::Create("thing");
        // The id changes only after AddComponent has returned. A log that says "filled.Awake"
        // therefore proves that instantiating holds Awake back until the builder is done, unlike a
        // plain AddComponent.
        o->AddComponent<Recorder>("unset")->id_ = "filled";
        return o;
    });
    GameObject* made = Template::Named("thing").Instantiate({1, 2, 3}, Quaternion::identity());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"filled.Awake", "filled.OnEnable"}));
    EXPECT_EQ(made->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHonoursItsDelay) {
    GameObject* o = GameObject::Create("doomed");
    o->AddComponent<Recorder>("d");
    // Lets the object start first, so that the log below covers just its last frames.
    FrameLoop::RunFrame(0.1f);
    g_log.clear();
    // With frames of 0.1 s, the 0.25 s delay is still running after two frames (0.2 s) and has
    // passed after the third (0.3 s).
    World::Destroy(o, 0.25f);
    FrameLoop::RunFrame(0.1f);
    FrameLoop::RunFrame(0.1f);
    EXPECT_NE(GameObject::Find("doomed"), nullptr);
    FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    // Stops the test here if the log is too short, since size() - 2 would wrap around below zero.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[g_log.size() - 2], "d.OnDisable");
    EXPECT_EQ(g_log.back(), "d.OnDestroy");
}

TEST_F(LifecycleTest, InactiveParentSilencesChildrenAndFindSkipsThem) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->tag = "Player";
    child->AddComponent<Recorder>("c");
    // Only the parent is switched off; the child's own flag is not touched, yet both lookups must
    // miss it and its callbacks must stop.
    parent->SetActive(false);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    g_log.clear();
    FrameLoop::RunFrame(1 / 60.f);
    EXPECT_TRUE(g_log.empty());
    parent->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), child);
    FrameLoop::RunFrame(1 / 60.f);
    // OnEnable is logged by SetActive itself, before the frame runs. Awake does not come again, as
    // it ran when the component was added, while Start comes only now because no frame had run
    // before the parent went inactive.
    EXPECT_EQ(g_log.front(), "c.OnEnable");
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "c.Start"), g_log.end());
}

TEST_F(LifecycleTest, ObjectBuiltInactiveWakesOnFirstActivation) {
    World::BeginBuild();
    GameObject* o = GameObject::Create("sleeper");
    o->AddComponent<Recorder>("s");
    // Inactive by the time the build ends, so EndBuild leaves it asleep and Awake waits for the
    // first SetActive(true).
    o->SetActive(false);
    World::EndBuild();
    EXPECT_TRUE(g_log.empty());
    o->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, SceneSwitchTakesEffectAtTheEndOfTheFrame) {
    SceneManager::Register("One", [] { GameObject::Create("in-one"); });
    SceneManager::Register("Two", [] { GameObject::Create("in-two"); });
    // LoadSceneNow switches at once, while LoadScene only leaves a request that the end of the
    // next frame carries out. That is why the first scene's object can still be found after both
    // calls.
    SceneManager::LoadSceneNow("One");
    SceneManager::LoadScene("Two");
    EXPECT_NE(GameObject::Find("in-one"), nullptr);
    FrameLoop::RunFrame(1 / 60.f);
    EXPECT_EQ(GameObject::Find("in-one"), nullptr);
    EXPECT_NE(GameObject::Find("in-two"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

TEST_F(LifecycleTest, AsyncLoadHoldsActivationUntilAllowed) {
    SceneManager::Register("Far", [] { GameObject::Create("far"); });
    SceneManager::asyncLoadSeconds = 0.5f;
    auto op = SceneManager::LoadSceneAsync("Far");
    op->allowSceneActivation = false;
    // 120 frames are 2 s, four times the load time, so only the withheld permission keeps the
    // progress at 0.9.
    for (int i = 0; i < 120; ++i) FrameLoop::RunFrame(1 / 60.f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("far"), nullptr);
    op->allowSceneActivation = true;
    // The loading time is long over, so a single frame is enough to activate the scene once it is
    // allowed.
    FrameLoop::RunFrame(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("far"), nullptr);
}

}  // namespace

namespace {
TEST_F(LifecycleTest, ResetDropsASceneSwitchStillPending) {
    SceneManager::Register("Later", [] { GameObject::Create("later"); });
    SceneManager::LoadScene("Later");
    // Without dropping the request, the frame below would switch to "Later" and its object would
    // be found.
    World::Reset();
    GameObject::Create("survivor");
    FrameLoop::RunFrame(1 / 60.f);
    EXPECT_NE(GameObject::Find("survivor"), nullptr);
    EXPECT_EQ(GameObject::Find("later"), nullptr);
}
}  // namespace
