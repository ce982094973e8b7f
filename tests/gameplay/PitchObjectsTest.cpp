// Pitch geometry, the goal boxes, the frame-time keeper and the weather emitter in a stadium.
#include "gameplay/Goal.h"
#include "gameplay/TimeControl.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

TEST_F(StadiumMatch, FormationPairsMapOntoThePitchAndTheBorderKeepsItsNearEdges) {
    Load();
    EXPECT_EQ(court->GetPos(engine::Vector2(-1, 1)), Vector3(-size.x, 0, size.z));
    // The first number of the pair scales x and the second scales z, both from the centre, so 0.5
    // lands halfway to the +x edge.
    EXPECT_EQ(court->GetPos(engine::Vector2(0.5f, -0.25f)), Vector3(size.x / 2, 0, -size.z / 4));
    struct Case {
        Vector3 at;
        bool inside;
    };
    // The edges at -x and -z belong to the field and those at +x and +z do not, so a ball exactly
    // on a line is judged differently by side.
    const Case cases[] = {
        {{0, 0.2f, 0}, true},
        {{-size.x, 0.2f, -size.z}, true},
        {{size.x, 0.2f, 0}, false},
        {{0, 0.2f, size.z}, false},
    };
    for (const Case& c : cases) {
        PutBall(c.at);
        EXPECT_EQ(match->IsBallInsideTheField(), c.inside) << c.at.x << ", " << c.at.z;
    }
}

TEST_F(StadiumMatch, GoalFlagIsRecomputedEveryFrameNeverLatched) {
    Load();
    Goal* goal = court->GoalTrigger1;
    EXPECT_LT(goal->bound.center.x, -size.x);  // GoalTrigger1 is the goal at -x
    PutBall({-size.x - 1, 1, 2});
    // Update is called directly, with no frame stepped, so physics cannot move the ball before it
    // is judged.
    goal->Update();
    EXPECT_TRUE(goal->BallInGoal);
    PutBall({-size.x - 1, 1, 9});  // beside the post
    goal->Update();
    EXPECT_FALSE(goal->BallInGoal);
    PutBall({-size.x + 0.5f, 1, 0});  // in front of the line
    goal->Update();
    EXPECT_FALSE(goal->BallInGoal);
}

TEST_F(StadiumMatch, FrameTimeKeeperHoldsTheLastRunningFrameWhileFrozen) {
    Load();
    Step(2);
    EXPECT_FLOAT_EQ(TimeControl::Delta, Frame);
    // Frozen frames must not overwrite Delta with their zero length.
    engine::Time::timeScale = 0;
    Step(5);
    EXPECT_FLOAT_EQ(TimeControl::Delta, Frame);
    match->PauseGame();
    // PauseGame sets its own value at once; no Step is needed.
    EXPECT_FLOAT_EQ(TimeControl::Delta, GameControl::FreezeDelta);
}

TEST_F(StadiumMatch, WeatherFollowsTheCameraOverThePitch) {
    Load("Stadium_3");  // a rainy ground
    engine::GameObject* weather = engine::GameObject::Find("Weather");
    ASSERT_NE(weather, nullptr);
    Step(1);
    const engine::Transform* camera = CameraControl::MainCameraControl->transform();
    Vector3 ahead = camera->forward();
    // Flattened before normalising, so the emitter stays 20 ahead along the ground however far the
    // camera tilts.
    ahead.y = 0;
    const Vector3 expected = camera->position() + ahead.normalized() * 20 + Vector3(0, 5, 0);
    EXPECT_LT(Vector3::Distance(weather->transform()->position(), expected), 0.5f);  // a frame of pan behind
}

}  // namespace
}  // namespace StadiumTest
