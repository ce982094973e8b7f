// The match camera in a real stadium: where each mode puts it and where it aims, the shake,
// held shots, the intro pan, the pause screen's settings and the stored preferences.
#include <cmath>

#include "gameplay/CameraLerpMove.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

// The direction from the aim point to the camera for a height angle.
Vector3 Height(float degrees) {
    // The result has length 1, so multiplying it by a distance gives the camera's offset. At 0
    // degrees the camera is level with the aim point on the negative z side, and at 90 degrees it
    // would be straight above.
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {0, std::sin(a), -std::cos(a)};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Skipping the intro matters because these tests set the camera's mode themselves. The ball is
// usually held kinematic, so that the eased camera has a fixed point to settle on.
class MatchCameraTest : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        Load();
        SkipIntro();  // the intro drives the camera points itself
        camera = CameraControl::MainCameraControl;
        lens = camera->MyCamera;
        ASSERT_NE(lens, nullptr);
    }
    // A ball that stays where it is put.
    void HoldBall(Vector3 at) {
        PutBall(at);
        ball->Body()->SetKinematic(true);
    }
    // Degrees between where the camera looks and the line to `aim`: the shake's yaw. Taken
    // from the cross product, which keeps its precision at tiny angles where acos does not.
    float OffAim(Vector3 aim) const {
        const Vector3 look = camera->transform()->forward();
        const Vector3 line = (aim - camera->transform()->position()).normalized();
        // Both vectors have length 1, so the cross and dot products act as sine and cosine. The
        // angle comes out unsigned, which is why the shake tests compare it with absolute values.
        return std::atan2(Vector3::Cross(look, line).magnitude(), Vector3::Dot(look, line)) * engine::Mathf::Rad2Deg;
    }
    CameraControl* camera = nullptr;
    engine::Camera* lens = nullptr;
};

// StartShake takes the time first and the strength second. The second call asks for strength 1
// while 2 is still running, so the strength stays 2 but the timer becomes 1.
TEST_F(MatchCameraTest, AWeakerShakeKeepsTheStrongerOneButRestartsTheTime) {
    camera->StartShake(0.5f, 2);
    camera->StartShake(1, 1);
    EXPECT_EQ(camera->ShakeRadius, 2);
    EXPECT_EQ(camera->ShakeTimer, 1);
    camera->ShakeTimer = 0;
    camera->StartShake(0.5f, 0.5f);  // none running: the new strength, however small
    EXPECT_EQ(camera->ShakeRadius, 0.5f);
}

TEST_F(MatchCameraTest, HeldShotTakesThePointAndReportsItsEnd) {
    const engine::Transform* point = engine::GameObject::Find("CameraPoint3")->transform();
    // At a speed of 0.4 per second the shot takes 1 / 0.4 = 2.5 s. The checks at 2.4 s and 2.55 s
    // lie on either side of that.
    camera->StartPath("CameraPoint3", "CameraPoint4", 0.4f);
    EXPECT_EQ(camera->CameraState, CameraStates::FollowPath);
    EXPECT_EQ(camera->transform()->position(), point->position());
    EXPECT_FALSE(camera->ReachedEndPoint);
    StepFor(2.4f);
    EXPECT_FALSE(camera->ReachedEndPoint);
    StepFor(0.15f);
    EXPECT_TRUE(camera->ReachedEndPoint);

    // An unknown starting point still switches the mode but reports the end at once, so anything
    // waiting on ReachedEndPoint is not held up.
    camera->StartPath("NoSuchPoint", "CameraPoint4", 0.4f);
    EXPECT_EQ(camera->CameraState, CameraStates::FollowPath);
    EXPECT_TRUE(camera->ReachedEndPoint);
}

TEST_F(MatchCameraTest, FollowStopsFiveMetresInsideTheLines) {
    camera->CameraState = CameraStates::FollowBall;
    // The ball lies 3 m beyond the corner in both directions, so both coordinates of the target
    // have to be pulled back to 5 m inside the lines.
    PutBall({size.x + 3, 0.22f, size.z + 3});
    ball->Body()->SetKinematic(true);
    // The target is clamped at once but the aim point eases towards it, so the camera gets five
    // seconds to close the gap.
    StepFor(5);
    EXPECT_EQ(camera->CameraTarget, Vector3(size.x - 5, 0, size.z - 5));
    EXPECT_LT(Vector3::Distance(camera->CameraFinalTarget, camera->CameraTarget), 0.01f);
    const Vector3 offset = camera->transform()->position() - camera->CameraFinalTarget;
    EXPECT_NEAR(offset.magnitude(), camera->CameraDistance, 0.01f);
    EXPECT_LT(offset.z, 0);  // behind the ball on the near side, looking across the pitch
}

TEST_F(MatchCameraTest, HeightAngleStaysWithinItsLimits) {
    engine::Input::SetKey(engine::KeyCode::KeypadPlus, true);
    // Four seconds on the key is long enough to run into the upper limit, and the exact comparison
    // shows that the angle stops there without overshooting.
    StepFor(4);
    EXPECT_EQ(camera->CameraHeightAngle, 80);
    // The key is released first, as otherwise it would go on raising the angle and hide the lower
    // limit. The 5 written directly is brought up to 20 by the next frame.
    engine::Input::SetKey(engine::KeyCode::KeypadPlus, false);
    camera->CameraHeightAngle = 5;
    Step(1);
    EXPECT_EQ(camera->CameraHeightAngle, 20);
}

TEST_F(MatchCameraTest, FollowBallSitsAlongTheHeightDirectionAndLooksAtTheBall) {
    struct Case {
        float angle, distance;
        Vector3 ball;
    };
    // For 40 degrees and 30 m the offset is about (0, 19.3, -23.0), so with the ball at x = 12, z
    // = -7 the camera settles near (12, 19.3, -30).
    for (Case c : {Case{40, 30, {12, 0.22f, -7}}, Case{20, 10, {-30, 3, 4}}, Case{80, 40, {0, 0.22f, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.distance << " m");
        camera->CameraState = CameraStates::FollowBall;
        camera->CameraHeightAngle = c.angle;
        camera->CameraDistance = c.distance;
        HoldBall(c.ball);
        StepFor(4);
        // The aim point lies on the ground under the ball, so the ball held 3 m up in the second
        // case does not raise the camera.
        const Vector3 target{c.ball.x, 0, c.ball.z};
        ExpectNear(camera->CameraFinalTarget, target, 1e-3f);
        ExpectNear(camera->transform()->position(), target + Height(c.angle) * c.distance, 1e-2f);
        EXPECT_LT(OffAim(camera->CameraFinalTarget), 0.01f);
        EXPECT_NEAR(lens->fieldOfView, 40, 0.01f);
    }
}

TEST_F(MatchCameraTest, FollowBallEasesAFifthOfTheGapPerTenthOfASecond) {
    camera->CameraState = CameraStates::FollowBall;
    HoldBall({0, 0.22f, 0});
    StepFor(4);
    HoldBall({20, 0.22f, 0});
    // Read before the step, because the frame's movement is a share of the gap that was left when
    // it began.
    const float before = camera->CameraFinalTarget.x;
    Step(1);
    // One frame closes 5 · Frame of the gap. With frames of a sixtieth of a second that is a
    // twelfth, about 1.67 m of the 20 m. CameraTarget itself jumps to the ball at once, and only
    // the eased point lags behind.
    EXPECT_NEAR(camera->CameraFinalTarget.x - before, (20 - before) * 5 * Frame, 1e-4f);
    EXPECT_NEAR(camera->CameraTarget.x, 20, 1e-5f);
}

TEST_F(MatchCameraTest, ShakeYawFollowsItsEnvelopeAndDiesAway) {
    camera->CameraState = CameraStates::FollowBall;
    HoldBall({0, 0.22f, 0});
    StepFor(3);
    camera->StartShake(1, 2);
    float largest = 0;
    while (camera->ShakeTimer > 0) {
        Step(1);
        // The timer is read after the step because the yaw of a frame comes from the time left at
        // its end. For strength 2 the envelope is min(t, 0.5) · t · 2 degrees: 1 degree at t = 1,
        // but only 0.125 at t = 0.25, so the shake fades smoothly.
        const float t = camera->ShakeTimer;
        const float expected = std::fabs(std::cos(camera->ShakeArc)) * std::min(t, 0.5f) * t * camera->ShakeRadius;
        ASSERT_NEAR(OffAim(camera->CameraFinalTarget), expected, 2e-3f) << "time left " << t;
        largest = std::max(largest, expected);
    }
    EXPECT_GT(largest, 0.9f);  // 2 x 0.5 x 1 at the start of a one-second shake of strength 2
    // One more frame lets the timer come to rest at exactly 0 and the camera return to its aim.
    Step(1);
    EXPECT_EQ(camera->ShakeTimer, 0);
    EXPECT_LT(OffAim(camera->CameraFinalTarget), 1e-3f);
}

// In this mode the camera is not aimed afresh in each frame, so the yaws pile up, where in the
// follow mode each frame starts again from the aim.
TEST_F(MatchCameraTest, TheGoalViewHoldsItsPlaceWhileItsShakesAddUp) {
    camera->CameraState = CameraStates::ShowGoal;
    const Vector3 place = camera->transform()->position();
    const Vector3 facing = camera->transform()->forward();
    camera->StartShake(1, 1);
    float yaw = 0;  // signed sum of the frames' local yaws about the camera's own up
    for (int i = 0; i < 20; ++i) {
        Step(1);
        // The strength is 1 and so is left out of the product. A frame adds at most 0.5 degrees,
        // so 20 frames stay within 10 and the unsigned angle below can be compared with the
        // absolute sum.
        yaw += std::cos(camera->ShakeArc) * std::min(camera->ShakeTimer, 0.5f) * camera->ShakeTimer;
    }
    EXPECT_EQ(camera->transform()->position(), place);
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), facing), std::fabs(yaw), 0.05f);
}

TEST_F(MatchCameraTest, TheScorerShotCloseUpAimsAtTheScorersChest) {
    Player* scorer = match->Team1->Players[9];
    // The shot finds its footballer as the last one on the ball in the team that does not own the
    // restart, so both fields must be set before it begins.
    match->Team1->LastBallPlayer = scorer;
    match->OwnerTeam = match->Team2;  // the conceding team restarts
    camera->Start_ShowGoalPlayer();
    EXPECT_EQ(camera->CameraState, CameraStates::FollowScorePlayer);
    StepFor(5);
    const Vector3 at = scorer->transform()->position();
    ExpectNear(camera->CameraTarget, {at.x, 2, at.z}, 1e-4f);
    EXPECT_LT(Vector3::Distance(camera->CameraFinalTarget, camera->CameraTarget), 0.1f);
    // The position is checked from the eased point, so the small lag still left after five seconds
    // does not count. The distance is a fixed 20 m, whatever CameraDistance says.
    ExpectNear(camera->transform()->position(), camera->CameraFinalTarget + Height(camera->CameraHeightAngle) * 20,
               1e-3f);
    // The aim is on CameraTarget itself, 2 m above the scorer's ground position, and not on the
    // eased point.
    EXPECT_LT(OffAim(camera->CameraTarget), 0.01f);
    EXPECT_NEAR(lens->fieldOfView, 20, 0.01f);
}

TEST_F(MatchCameraTest, AScorerShotWithNobodyToShowHoldsTheView) {
    match->Team1->LastBallPlayer = nullptr;  // an own goal before the scorers ever touched the ball
    match->OwnerTeam = match->Team2;
    camera->Start_ShowGoalPlayer();
    // Taken after the call, so this checks that the frames that follow leave the camera where the
    // call left it.
    const Vector3 place = camera->transform()->position();
    StepFor(1);
    EXPECT_EQ(camera->transform()->position(), place);
}

TEST_F(MatchCameraTest, UpdateCameraPlacesAtOnceAndACrossPullsTheViewToTheMiddle) {
    struct Case {
        bool play, cross;
        float z;  // of the aim point
    };
    Player* crosser = match->Team1->Players[7];
    // The ball lies 2 m beyond the line, so z is first limited to size.z - 5. It is halved only
    // when play is running and the owner is in a crossing position; either one alone leaves it as
    // it is.
    for (Case c : {Case{true, true, 0.5f * (size.z - 5)}, Case{true, false, size.z - 5}, Case{false, true, size.z - 5}}) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << ", cross " << c.cross);
        if (c.play) StartSettledPlay();
        HoldBall({10, 0.22f, size.z + 2});
        ball->Owner = crosser;
        crosser->InCrossPosition = c.cross;
        // Starts from another value so that the 40 checked below must have been set by
        // UpdateCamera.
        lens->fieldOfView = 60;
        camera->CameraHeightAngle = 45;
        camera->CameraDistance = 25;
        // No frame runs between this call and the checks, so the view has to be placed at once,
        // without easing.
        camera->UpdateCamera();
        const Vector3 target{10, 0, c.z};
        EXPECT_EQ(camera->CameraFinalTarget, target);
        ExpectNear(camera->transform()->position(), target + Height(45) * 25, 1e-4f);
        EXPECT_LT(OffAim(target), 0.01f);
        EXPECT_EQ(lens->fieldOfView, 40);
        // Leaves play before the next case, as the last one must run outside play.
        match->StartState(GameStates::ReadyToStart);
    }
}

// The pause screen's sliders: angle 20 + 50 v, distance 10 + 30 v, shown at once while frozen
// and kept for the rest of the match.
TEST_F(MatchCameraTest, PauseScreenSettingsShowAtOnceAndAreKept) {
    camera->CameraState = CameraStates::FollowBall;
    HoldBall({5, 0.22f, 5});
    StepFor(3);
    match->PauseGame();
    // Slider positions 1.0 and 0.5 give an angle of 70 degrees and a distance of 25 m.
    camera->CameraHeightAngle = 20 + 50 * 1.0f;
    camera->CameraDistance = 10 + 30 * 0.5f;
    camera->UpdateCamera();
    const Vector3 target{5, 0, 5};
    // Frames go on running during the pause, and they must not pull the camera off the new view.
    Step(5);
    ExpectNear(camera->transform()->position(), target + Height(70) * 25, 1e-4f);
    match->ResumeGame();
    // The values must outlast both the resume and the new kick-off, so they are checked again with
    // the ball somewhere else.
    match->StartState(GameStates::ReadyToStart);  // a new kick-off
    HoldBall({-15, 0.22f, -3});
    StepFor(4);
    EXPECT_EQ(camera->CameraHeightAngle, 70);
    EXPECT_EQ(camera->CameraDistance, 25);
    ExpectNear(camera->transform()->position(), Vector3(-15, 0, -3) + Height(70) * 25, 1e-2f);
}

TEST_F(MatchCameraTest, StoredPreferencesGiveDistanceAngleAndMovement) {
    struct Case {
        int distance, angle, movement;
        float wantDistance, wantAngle, wantMovement;
    };
    // The stored steps are limited to 0 to 10 and then scaled: distance is 10 + v, angle 25 + 4.5
    // v and movement v / 10. Step 4 gives 14, 43 and 0.4, a stored 15 counts as 10, and -3 counts
    // as 0.
    for (Case c : {Case{4, 4, 4, 14, 43, 0.4f}, Case{0, 0, 0, 10, 25, 0}, Case{10, 10, 10, 20, 70, 1},
                   Case{15, 12, 10, 20, 70, 1}, Case{-3, -1, 2, 10, 25, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << c.distance << ", " << c.angle << ", " << c.movement);
        SO::DataStorage stored;
        stored.CameraDistance = c.distance;
        stored.CameraAngle = c.angle;
        stored.CameraMovement = c.movement;
        // The camera borrows a pointer to a local that lives for one pass of the loop. No frame
        // may run while it is set, and it is cleared after the loop.
        camera->m_DataStorage = &stored;
        camera->SetSettings();
        EXPECT_FLOAT_EQ(camera->CameraDistance, c.wantDistance);
        EXPECT_FLOAT_EQ(camera->CameraHeightAngle, c.wantAngle);
        EXPECT_FLOAT_EQ(camera->CameraMovementFactor, c.wantMovement);
    }
    camera->m_DataStorage = nullptr;  // nothing to read: unchanged
    camera->SetSettings();
    EXPECT_FLOAT_EQ(camera->CameraDistance, 10);
}

TEST_F(MatchCameraTest, ManualFollowTakesAShareOfTheBallsDistanceFromTheCentre) {
    camera->CameraState = CameraStates::FollowBall;
    HoldBall({20, 0.22f, 10});
    camera->CameraOffset = {0, 0.7f, -0.6f};
    camera->CameraDistance = 30;
    camera->CameraMovementFactor = 0.6f;
    camera->CameraDistanceFactor = 0.5f;
    camera->ManualUpdate();
    // The offset scaled by the distance is (0, 21, -18), since 30 · 0.7 = 21 and 30 · 0.6 = 18. It
    // is added to the ball's ground position and the sum is multiplied by the movement factor 0.6.
    // The x part carries a further 0.9, giving (10.8, 12.6, -4.8).
    const Vector3 expected{20 * 0.6f * 0.9f, 21 * 0.6f, (10 - 18) * 0.6f};
    ExpectNear(camera->CameraPosition, expected, 1e-4f);
    EXPECT_EQ(camera->transform()->position(), expected);
    EXPECT_FLOAT_EQ(camera->CameraFinalDistance, 15);
    EXPECT_LT(OffAim({20, 0, 10}), 0.01f);

    camera->CameraState = CameraStates::ShowGoal;  // only in the follow mode
    HoldBall({-20, 0.22f, 0});
    camera->ManualUpdate();
    EXPECT_EQ(camera->transform()->position(), expected);
}

TEST_F(MatchCameraTest, SwingSweepsThirtyDegreesEachWay) {
    camera->CameraState = CameraStates::Swing;
    camera->CameraArc = 0;
    float elapsed = 0;
    // The times count from the start of the swing, so the second pass steps only the remaining 6
    // s. After 2 s the arc is 0.4 rad and the yaw about 11.7 degrees; after 8 s it is 1.6 rad,
    // just past the peak of 30.
    for (float seconds : {2.0f, 8.0f}) {  // 0.2 rad/s: the sweep peaks near 7.85 s
        StepFor(seconds - elapsed);
        elapsed = seconds;
        EXPECT_NEAR(camera->CameraArc, 0.2f * seconds, 1e-3f);
        const float yaw = 30 * std::sin(camera->CameraArc);
        const Vector3 want = engine::Quaternion::Euler(0, yaw, 0) * Vector3::forward();
        EXPECT_LT(Vector3::Angle(camera->transform()->forward(), want), 0.01f) << seconds;
    }
    EXPECT_GT(30 * std::sin(camera->CameraArc), 29.9f);
}

TEST_F(MatchCameraTest, HeldShotLooksThroughThePointsOwnLens) {
    engine::Transform* point = engine::GameObject::Find("CameraPoint2")->transform();
    const auto* pointLens = point->gameObject()->GetComponent<engine::Camera>();
    // With no end point the camera stays at the first one, but CameraLerp still advances, so a
    // held shot has a length too.
    camera->StartPath(point, nullptr, 1);
    EXPECT_EQ(lens->fieldOfView, pointLens->fieldOfView);
    EXPECT_LT(Vector3::Angle(camera->transform()->forward(), point->forward()), 0.01f);
    const Vector3 place = camera->transform()->position();
    StepFor(0.5f);
    EXPECT_NEAR(camera->CameraLerp, 0.5f, 0.02f);
    EXPECT_EQ(camera->transform()->position(), place);
}

// Does not skip the intro, because the pan itself is under test.
class IntroCameraTest : public StadiumMatch {};

TEST_F(IntroCameraTest, TheMatchStartsOnTheIntroPanWithTheMatchValues) {
    Load();
    CameraControl* camera = CameraControl::MainCameraControl;
    EXPECT_EQ(camera->CameraState, CameraStates::ShowStartline);
    EXPECT_EQ(camera->CameraDistance, 30);
    EXPECT_EQ(camera->CameraHeightAngle, 40);
    EXPECT_FLOAT_EQ(camera->CameraMovementFactor, 0.6f);
    // At a speed of 0.05 per second, ten seconds bring the pan to its halfway point.
    StepFor(10);
    EXPECT_NEAR(camera->CameraLerp, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(camera->CameraSpeed, 0.05f);
    const engine::Transform* from = camera->CameraPoints[0];
    const engine::Transform* to = camera->CameraPoints[1];
    // Uses the camera's own CameraLerp in place of an ideal 0.5, so a rounding error of a frame in
    // the timing does not count as an error in the position.
    ExpectNear(camera->transform()->position(), Vector3::Lerp(from->position(), to->position(), camera->CameraLerp),
               1e-3f);
    const engine::Quaternion halfway = engine::Quaternion::Lerp(from->rotation(), to->rotation(), camera->CameraLerp);
    EXPECT_LT(engine::Quaternion::Angle(camera->transform()->rotation(), halfway), 0.01f);
    EXPECT_FALSE(camera->ReachedEndPoint);
}

// The glide needs no stadium, only an empty world, which is reset before and after so that no
// objects pass between tests.
class CameraGlideTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
    static void StepFor(float seconds) {
        for (int i = 0; i < int(seconds / Frame + 0.5f); ++i) engine::FrameLoop::RunFrame(Frame);
    }
};

TEST_F(CameraGlideTest, GlidesToThePointInOneSecondAndBobsAllTheTime) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    rig->transform()->SetPosition({0, 10, 0});
    auto* glide = rig->AddComponent<CameraLerpMove>();
    engine::GameObject* next = engine::GameObject::Create("Next");
    next->transform()->SetPosition({10, 20, -10});
    next->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // One frame before the move shows the bob around the starting height of 10, with no glide
    // mixed in.
    StepFor(Frame);
    const float bob = CameraLerpMove::BobHeight;
    EXPECT_NEAR(rig->transform()->position().y, 10 + bob * std::sin(glide->CameraArc), 1e-5f);
    glide->StartCameraMove(next->transform());
    StepFor(0.5f);
    // Halfway through the second, the path from (0, 10, 0) to (10, 20, -10) is near (5, 15, -5).
    ExpectNear(glide->CameraPos, {5, 15, -5}, 0.2f);
    StepFor(0.6f);
    EXPECT_FALSE(glide->CameraMove);
    // CameraPos holds the path without the bob, so it can match the end point exactly while the
    // rig itself still moves up and down around it.
    EXPECT_EQ(glide->CameraPos, Vector3(10, 20, -10));
    EXPECT_NEAR(rig->transform()->position().y, 20 + bob * std::sin(glide->CameraArc), 1e-5f);
    EXPECT_LT(engine::Quaternion::Angle(rig->transform()->rotation(), next->transform()->rotation()), 0.01f);
}

}  // namespace
}  // namespace StadiumTest
