// The referee: still during the intro, near the ball in play, around footballers in his way.
#include <cmath>

#include "platform/math/Mathf.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

class RefereeTest : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        Load();
        referee = Refery::MainRefery;
        ASSERT_NE(referee, nullptr);
    }
    // Everybody far from the referee's path, then one footballer at `at`.
    Player* OnlyFootballerAt(Vector3 at) {
        for (size_t i = 0; i < match->AllPlayers.size(); ++i)
            match->AllPlayers[i]->transform()->SetPosition({-40 + float(i), 0, 25});
        Player* p = match->AllPlayers[3];
        p->transform()->SetPosition(at);
        return p;
    }
    Refery* referee = nullptr;
};

TEST_F(RefereeTest, StandsStillDuringTheIntro) {
    const Vector3 start = referee->transform()->position();
    StepFor(3);
    const Vector3 now = referee->transform()->position();
    EXPECT_NEAR(now.x, start.x, 1e-3);
    EXPECT_NEAR(now.z, start.z, 1e-3);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Idle);
}

TEST_F(RefereeTest, WhistleGestureLastsTwoSeconds) {
    SkipIntro();
    EXPECT_EQ(referee->PlayerState, PlayerStates::Celebrate);
    StepFor(1.9f);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Celebrate);
    StepFor(0.2f);
    EXPECT_NE(referee->PlayerState, PlayerStates::Celebrate);
    const auto& triggers = referee->AnimController->TriggerHistory();
    EXPECT_EQ(triggers.back(), "EndState");
}

TEST_F(RefereeTest, RunsOnlyWhenTheBallIsMoreThanFifteenAway) {
    SkipIntro();
    StepFor(2.1f);  // the kick-off whistle is over
    StartSettledPlay();
    referee->transform()->SetPosition({0, 0, -20});
    for (float away : {14.5f, 16.0f}) {
        SCOPED_TRACE(away);
        PutBall({0, 0.22f, -20 + away});
        referee->Update();
        EXPECT_EQ(referee->MoveDirection == Vector3::zero(), away < 15);
    }
}

TEST_F(RefereeTest, StepsAroundTheFirstFootballerInHisWay) {
    referee->transform()->SetPosition({0, 0, 0});
    referee->MoveTarget = {20, 0, 0};
    struct Case {
        Vector3 footballer;
        Vector3 direction;
    };
    const float c = std::cos(20 * engine::Mathf::Deg2Rad), s = std::sin(20 * engine::Mathf::Deg2Rad);
    const Case cases[] = {
        {{2, 0, 0}, {c, 0, -s}},        // right on the line: turns by +20 degrees
        {{2, 0, -1}, {c, 0, s}},        // on his right-hand side: turns the other way
        {{-2, 0, 0}, {1, 0, 0}},        // behind him
        {{5, 0, 0}, {1, 0, 0}},         // too far to matter
    };
    for (const Case& k : cases) {
        OnlyFootballerAt(k.footballer);
        referee->MoveTowardTarget();
        EXPECT_NEAR(referee->MoveDirection.x, k.direction.x, 1e-4) << k.footballer.x << ", " << k.footballer.z;
        EXPECT_NEAR(referee->MoveDirection.z, k.direction.z, 1e-4) << k.footballer.x << ", " << k.footballer.z;
    }
    // A footballer standing on the target never deflects him.
    referee->MoveTarget = {2.5f, 0, 0};
    OnlyFootballerAt({2, 0, 0});
    referee->MoveTowardTarget();
    EXPECT_EQ(referee->MoveDirection, Vector3(1, 0, 0));
}

// In open play, after the kick-off whistle, with nobody near the referee's path.
class RefereeInPlayTest : public RefereeTest {
protected:
    void SetUp() override {
        RefereeTest::SetUp();
        SkipIntro();
        StepFor(2.1f);
        StartSettledPlay();
        OnlyFootballerAt({-40, 0, 25});
        for (Player* p : match->AllPlayers) p->SetEnabled(false);  // they stay where they are put
        referee->transform()->SetPosition({0, 0, -20});
        referee->transform()->SetForward({1, 0, 0});
    }
    void HoldBall(Vector3 at) {
        PutBall(at);
        ball->Body()->SetKinematic(true);
    }
    bool Running() const { return referee->AnimController->GetBool("Running"); }
};

TEST_F(RefereeInPlayTest, RunsAtTenTowardAFarBallAndStopsOnceWithinFifteen) {
    HoldBall({0, 0.22f, 20});
    Step(1);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Run);
    EXPECT_TRUE(Running());
    const float startZ = referee->transform()->position().z;
    StepFor(1);
    EXPECT_NEAR(referee->transform()->position().z - startZ, 10, 0.3f);
    EXPECT_GT(Vector3::Dot(referee->transform()->forward(), Vector3(0, 0, 1)), 0.99f) << "faces where he runs";
    StepFor(2);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Idle);
    EXPECT_FALSE(Running());
    EXPECT_NEAR(20 - referee->transform()->position().z, 15, 0.3f);
}

TEST_F(RefereeInPlayTest, WithTheBallExactlyFifteenAwayHeTurnsTowardItWithoutMoving) {
    HoldBall({0, 0.22f, -5});
    const Vector3 start = referee->transform()->position();
    Step(1);
    EXPECT_EQ(referee->MoveDirection, Vector3::zero());
    EXPECT_EQ(referee->PlayerState, PlayerStates::Idle);
    // At most 10 radians a second: one frame turns him a sixth of a radian toward the ball.
    EXPECT_NEAR(Vector3::Angle(referee->transform()->forward(), {1, 0, 0}), 10 * Frame * engine::Mathf::Rad2Deg, 0.05f);
    StepFor(0.5f);
    EXPECT_GT(Vector3::Dot(referee->transform()->forward(), Vector3(0, 0, 1)), 0.999f);
    EXPECT_NEAR(referee->transform()->position().x, start.x, 1e-4f);
    EXPECT_NEAR(referee->transform()->position().z, start.z, 1e-4f);
}

// The whistle gesture is not a run: the steering still aims him at a far ball, but he only
// sets off once the gesture is over.
TEST_F(RefereeInPlayTest, WhileWhistlingHeStaysPutThenRunsToTheBall) {
    HoldBall({0, 0.22f, 20});
    referee->StartState(PlayerStates::Celebrate);
    const Vector3 start = referee->transform()->position();
    StepFor(1.9f);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Celebrate);
    EXPECT_GT(referee->MoveDirection.z, 0.99f);
    EXPECT_NEAR(referee->transform()->position().z, start.z, 1e-3f);
    StepFor(0.3f);
    EXPECT_EQ(referee->PlayerState, PlayerStates::Run);
    EXPECT_GT(referee->transform()->position().z, start.z + 0.5f);
}

TEST_F(RefereeInPlayTest, HisShadowLiesFlatUnderHim) {
    HoldBall({30, 0.22f, 20});
    StepFor(0.5f);
    const Vector3 at = referee->transform()->position();
    ASSERT_NE(referee->PlayerShadow, nullptr);
    EXPECT_EQ(referee->PlayerShadow->position(), Vector3(at.x, 0.05f, at.z));
    EXPECT_EQ(referee->PlayerShadow->rotation(), engine::Quaternion::identity());
}

}  // namespace
}  // namespace StadiumTest
