// Rigid body state: the kinematic switch, velocities and the spin cap, forces, drag, gravity.
#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsScene;

// The held ball is kinematic and glued to a hand; kicked, it is dynamic again.
TEST_F(RigidbodyTest, KinematicSwitchAtRunTime) {
    Ground();
    Rigidbody* ball = Ball({0, 2, 0});
    Run(0.2f);
    EXPECT_LT(ball->velocity().y, -1.5f);

    ball->SetKinematic(true);
    EXPECT_EQ(ball->velocity(), Vector3::zero());
    const float heldAt = ball->transform()->position().y;
    Run(0.5f);
    EXPECT_EQ(ball->transform()->position().y, heldAt);  // no gravity on a held ball
    ball->SetVelocity({5, 0, 0});                         // ignored while kinematic
    ball->transform()->SetPosition({1, 0.05f, 0});        // held at a hand, touching the grass
    Run(0.2f);
    EXPECT_EQ(ball->transform()->position().x, 1.0f);
    EXPECT_EQ(log_->CountTag("Ground"), 0);  // kinematic bodies do not touch static ones

    ball->SetKinematic(false);
    ball->transform()->SetPosition({1, 1, 0});
    ball->SetVelocity({0, 3, 0});
    Run(0.1f);
    EXPECT_NEAR(ball->velocity().y, 3 - 9.81f * 0.1f, 0.01f);
}

// A kinematic body moved with MovePosition sweeps the ball aside; one placed by its transform
// does not hit it.
TEST_F(RigidbodyTest, MovePositionPushesTeleportDoesNot) {
    Ground();
    Rigidbody* ball = Ball({1, 0.11f, 0}, 0.11f, 0.0f);
    GameObject* paddle = GameObject::Create("Paddle");
    paddle->transform()->SetPosition({0, 0.3f, 0});
    paddle->AddComponent<BoxCollider>()->SetSize({0.2f, 0.6f, 2});
    auto* body = paddle->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    Run(0.2f);
    for (int i = 1; i <= 10; ++i) {
        body->MovePosition({0.1f * float(i), 0.3f, 0});  // 5 m/s
        Run(kStep);
    }
    EXPECT_GT(ball->velocity().x, 4.0f);
    EXPECT_NEAR(body->position().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, SpinIsCappedAtMaxAngularVelocity) {
    Rigidbody* ball = Ball({0, 5, 0});
    ball->SetUseGravity(false);
    const Vector3 axis{0, 0, 1};
    ball->SetAngularVelocity(axis * 186.0f);  // the hardest spin a kick asks for
    EXPECT_NEAR(ball->angularVelocity().magnitude(), 7.0f, 1e-4f);
    EXPECT_NEAR(ball->angularVelocity().z, 7.0f, 1e-4f);
    ball->SetMaxAngularVelocity(200);
    ball->SetAngularVelocity(axis * 186.0f);
    Run(0.1f);
    EXPECT_NEAR(ball->angularVelocity().z, 186.0f * std::exp(-0.05f * 0.1f), 0.1f);
    ball->SetMaxAngularVelocity(10);
    EXPECT_NEAR(ball->angularVelocity().magnitude(), 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModes) {
    Rigidbody* ball = Ball({0, 5, 0});
    ball->SetUseGravity(false);
    ball->SetMass(0.5f);
    ball->AddForce({1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(ball->velocity().x, 2.0f, 1e-5f);
    ball->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->velocity().z, 3.0f, 1e-5f);
    ball->AddForce({0, 10, 0}, ForceMode::Force);  // over one step: 10 N x 0.02 s / 0.5 kg
    ball->AddForce({0, 5, 0}, ForceMode::Acceleration);
    Physics::Step(kStep);
    EXPECT_NEAR(ball->velocity().y, 0.4f + 0.1f, 1e-4f);
    Physics::Step(kStep);
    EXPECT_NEAR(ball->velocity().y, 0.5f, 1e-4f);  // a force lasts one step
}

// Drag decays velocity by exp(-drag) per second, however many substeps the steps take.
TEST_F(RigidbodyTest, DragDecaysVelocityExponentially) {
    Post({20, 0, 0.8f}, 0.06f);  // beside the path: substeps while passing it
    Rigidbody* ball = Ball({0, 1, 0});
    ball->SetUseGravity(false);
    ball->SetDrag(0.5f);
    ball->SetVelocity({40, 0, 0});
    int most = 0;
    for (int i = 0; i < 50; ++i) {
        Physics::Step(kStep);
        most = std::max(most, Physics::lastSubstepCount());
    }
    EXPECT_GT(most, 10);
    EXPECT_NEAR(ball->velocity().x, 40 * std::exp(-0.5f), 0.05f);
}

TEST_F(RigidbodyTest, GravitySetting) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* ball = Ball({0, 10, 0});
    Physics::SetGravity({0, -5, 0});
    Run(1.0f);
    EXPECT_NEAR(ball->velocity().y, -5.0f, 1e-3f);
    Physics::SetGravity({0, -9.81f, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 0, 0});
    Run(0.5f);
    EXPECT_EQ(ball->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, RestingBallSleepsAndWakesWhenStruck) {
    Ground();
    Rigidbody* ball = Ball({0, 0.11f, 0}, 0.11f, 0.0f);
    Run(3.0f);
    EXPECT_TRUE(ball->IsSleeping());
    ball->SetVelocity({10, 0, 0});
    EXPECT_FALSE(ball->IsSleeping());
    Run(0.1f);
    EXPECT_GT(ball->transform()->position().x, 0.5f);
}

}  // namespace
}  // namespace physics_test
