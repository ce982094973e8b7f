// The match camera's pieces the match flow relies on: shakes, held shots, the follow clamp.
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

class MatchCameraTest : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        Load();
        SkipIntro();  // the intro drives the camera points itself
        camera = CameraControl::MainCameraControl;
    }
    CameraControl* camera = nullptr;
};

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
    camera->StartPath("CameraPoint3", "CameraPoint4", 0.4f);
    EXPECT_EQ(camera->CameraState, CameraStates::FollowPath);
    EXPECT_EQ(camera->transform()->position(), point->position());
    EXPECT_FALSE(camera->ReachedEndPoint);
    StepFor(2.4f);
    EXPECT_FALSE(camera->ReachedEndPoint);
    StepFor(0.15f);
    EXPECT_TRUE(camera->ReachedEndPoint);

    camera->StartPath("NoSuchPoint", "CameraPoint4", 0.4f);
    EXPECT_EQ(camera->CameraState, CameraStates::FollowPath);
    EXPECT_TRUE(camera->ReachedEndPoint);
}

TEST_F(MatchCameraTest, FollowStopsFiveMetresInsideTheLines) {
    camera->CameraState = CameraStates::FollowBall;
    PutBall({size.x + 3, 0.22f, size.z + 3});
    ball->Body()->SetKinematic(true);
    StepFor(5);
    EXPECT_EQ(camera->CameraTarget, Vector3(size.x - 5, 0, size.z - 5));
    EXPECT_LT(Vector3::Distance(camera->CameraFinalTarget, camera->CameraTarget), 0.01f);
    const Vector3 offset = camera->transform()->position() - camera->CameraFinalTarget;
    EXPECT_NEAR(offset.magnitude(), camera->CameraDistance, 0.01f);
    EXPECT_LT(offset.z, 0);  // behind the ball on the near side, looking across the pitch
}

TEST_F(MatchCameraTest, HeightAngleStaysWithinItsLimits) {
    engine::Input::SetKey(engine::KeyCode::KeypadPlus, true);
    StepFor(4);
    EXPECT_EQ(camera->CameraHeightAngle, 80);
    engine::Input::SetKey(engine::KeyCode::KeypadPlus, false);
    camera->CameraHeightAngle = 5;
    Step(1);
    EXPECT_EQ(camera->CameraHeightAngle, 20);
}

}  // namespace
}  // namespace StadiumTest
