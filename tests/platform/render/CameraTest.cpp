// Camera math headless: the left-handed convention, screen mapping round trips, rays, main().
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

// Checks the camera's projection against pixels worked out by hand, then its inverse, then which
// camera Camera::main() hands out. World and Screen hold global state, so the fixture resets both
// before and after each test; tests that never set a screen size rely on the 1280x720 that the
// reset leaves. Cameras come from MakeCamera and belong to the World, so a pointer from it must
// not be used after World::Reset().
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        World::Reset();
        Screen::Reset();
    }
    // LookAt is skipped when the target equals the position, because there is no direction to turn
    // to; the camera then keeps its initial rotation. The default tag makes the result a candidate
    // for Camera::main()'s tagged choice.
    static Camera* MakeCamera(Vector3 position, Vector3 lookAt, const char* tag = "MainCamera") {
        GameObject* o = GameObject::Create("Camera");
        o->tag = tag;
        o->transform()->localPosition = position;
        if (!(lookAt == position)) o->transform()->LookAt(lookAt);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, LookingAlongPlusZPutsPlusXOnTheRightAndPlusYUp) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 10});
    const Vector3 up = cam->WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(right.x, centre.x + 10.0f);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_GT(up.y, centre.y + 10.0f);

    // The broadcast view: standing on -Z, looking across toward +Z, the +X goal is on the right.
    Camera* broadcast = MakeCamera({0, 20, -30}, {0, 0, 0});
    EXPECT_GT(broadcast->WorldToScreenPoint({50, 0, 0}).x, 640.0f);
    EXPECT_LT(broadcast->WorldToScreenPoint({-50, 0, 0}).x, 640.0f);
}

TEST_F(CameraTest, FieldOfViewSpansTheScreenHeightAndBehindIsNegativeDepth) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam->fieldOfView = 40.0f;
    // The field of view is the full vertical angle, so half of 40 degrees reaches the top edge:
    // tan(20°) * 25 is about 9.10 units above the axis, which must land on y = 720.
    const float d = 25.0f, top = std::tan(20.0f * Mathf::Deg2Rad) * d;
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, d}).y, 720.0f, 0.01f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, -top, d}).y, 0.0f, 0.01f);
    // The horizontal reach follows from the aspect ratio: 9.10 * 1280 / 720 is about 16.18 units.
    const float edge = top * 1280.0f / 720.0f;
    EXPECT_NEAR(cam->WorldToScreenPoint({edge, 0, d}).x, 1280.0f, 0.01f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, -5}).z, -5.0f, 1e-4f);
}

struct Pose {
    Vector3 position, target;
    bool orthographic;
    int width, height;
};

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 1}, false, 1280, 720},
        {{0, 30, -40}, {5, 0, 3}, false, 1280, 720},
        {{-12, 4, 9}, {30, 1, -20}, false, 800, 1280},  // portrait screen
        {{0, 50, 0}, {0.01f, 0, 0.02f}, false, 1920, 1080},  // looking straight down
        {{3, 10, -10}, {0, 0, 0}, true, 1280, 720},
    };
    const Vector3 points[] = {{0, 0, 0}, {7, 0.5f, -3}, {-20, 0, 15}, {2, 2, 2}};
    for (const Pose& pose : poses) {
        // Drops the previous pose's camera. The screen size is set before any mapping, since the
        // pixels depend on it.
        World::Reset();
        Screen::width = pose.width;
        Screen::height = pose.height;
        Camera* cam = MakeCamera(pose.position, pose.target);
        cam->orthographic = pose.orthographic;
        cam->orthographicSize = 30.0f;
        for (const Vector3& p : points) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            if (s.z <= cam->nearClipPlane) continue;  // behind or too close: no pixel to return to
            const Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_LT(Vector3::Distance(back, p), 1e-3f) << "orthographic " << pose.orthographic;
            const Ray ray = cam->ScreenPointToRay(Vector2(s.x, s.y));
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            // The ray starts on the near plane and passes through the point.
            const Vector3 forward = cam->transform()->forward();
            // The dot product measures depth along forward, not distance from the camera: an
            // off-centre ray starts farther away than nearClipPlane but at the same depth.
            EXPECT_NEAR(Vector3::Dot(ray.origin - pose.position, forward), cam->nearClipPlane, 1e-3f);
            // The pixel alone carries no depth, so p is projected onto the ray and the check is
            // how far p lies from that line.
            const float along = Vector3::Dot(p - ray.origin, ray.direction);
            EXPECT_LT(Vector3::Distance(ray.GetPoint(along), p), 2e-3f);
        }
    }
}

TEST_F(CameraTest, CentreRayLooksForward) {
    Camera* cam = MakeCamera({1, 2, 3}, {4, -1, 9});
    const Ray ray = cam->ScreenPointToRay(Vector2(640, 360));
    EXPECT_LT(Vector3::Distance(ray.direction, cam->transform()->forward()), 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheEnabledMainCameraTag) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({0, 0, 0}, {0, 0, 1}, "Untagged");
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    // Enabled again first, so that the inactive object is the only thing ruling the tagged camera
    // out.
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    World::Destroy(plain->gameObject());
    World::RunDueDestroys();
    // The tagged camera still exists but is inactive, so nothing is left to fall back on.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
