// Bounces, contact-enter callbacks and the fast shot at a post.
#include <cmath>
#include <cstring>

#include "PhysicsScene.h"
#include "platform/core/FrameLoop.h"

namespace physics_test {
namespace {

using ContactsTest = PhysicsScene;

// A ball let go at height h hits the ground at sqrt(2 g h): from 5.10 m about 10 m/s.
TEST_F(ContactsTest, DroppedBallBouncesAndBothSidesHearTheImpact) {
    GameObject* ground = Ground(0.8f);
    auto* groundLog = ground->AddComponent<ContactLog>();
    Rigidbody* ball = Ball({0, 0.11f + 5.097f, 0});

    Run(1.04f);  // falls for 1.02 s
    ASSERT_EQ(log_->entries.size(), 1u);
    const ContactLog::Entry& hit = log_->entries[0];
    EXPECT_EQ(hit.tag, "Ground");
    EXPECT_EQ(hit.other, ground);
    EXPECT_NEAR(hit.relativeVelocity.magnitude(), 10.0f, 0.35f);
    EXPECT_GT(hit.relativeVelocity.y, 0.0f);  // the ground's velocity minus the falling ball's
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);   // from the ground toward the ball
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);

    ASSERT_EQ(groundLog->entries.size(), 1u);
    EXPECT_EQ(groundLog->entries[0].tag, "Ball");
    EXPECT_NEAR(groundLog->entries[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(groundLog->entries[0].relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);

    // Bounced: rising at about the average bounciness (0.8) times the impact speed.
    // Bounced at the average bounciness of ball and ground, 0.8.
    EXPECT_NEAR(ball->velocity().y, 8.0f, 0.4f);
    Run(0.1f);
    EXPECT_GT(ball->transform()->position().y, 0.5f);
}

TEST_F(ContactsTest, BallRestingOnTheGroundReportsOneContact) {
    Ground();
    Ball({0, 0.5f, 0}, 0.11f, 0.0f);
    Run(3.0f);
    EXPECT_EQ(log_->CountTag("Ground"), 1);
}

TEST_F(ContactsTest, BallRebouncesOffAPostAndReportsItsTag) {
    GameObject* post = Post({0, 0, 0}, 0.12f);
    Rigidbody* ball = Ball({-3, 1, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({12, 0, 0});
    auto* postLog = post->AddComponent<ContactLog>();

    Run(0.5f);
    ASSERT_EQ(log_->entries.size(), 1u);
    EXPECT_EQ(log_->entries[0].tag, "Pole");
    EXPECT_NEAR(log_->entries[0].relativeVelocity.magnitude(), 12.0f, 0.05f);
    EXPECT_NEAR(log_->entries[0].normal.x, -1.0f, 1e-2f);
    EXPECT_EQ(postLog->CountTag("Ball"), 1);
    EXPECT_NEAR(ball->velocity().x, -0.4f * 12.0f, 0.05f);  // bounciness 0.8 and 0 average to 0.4
    EXPECT_LT(ball->transform()->position().x, 0.0f);
}

// Shots of 35 to 120 m/s at posts of 6 and 12 cm (ball radius 0.11 unless given): head-on
// ones rebound at the set bounciness, off-centre ones are turned aside; none passes through.
TEST_F(ContactsTest, FastShotsReboundOffThinPosts) {
    struct Shot {
        float speed, postDiameter, offset;
        bool boxPost;
        float ballRadius = 0.11f;
    };
    const Shot shots[] = {
        {35, 0.06f, 0, false},     {60, 0.06f, 0, false},     {80, 0.06f, 0, false},    {120, 0.06f, 0, false},
        {80, 0.12f, 0, false},     {60, 0.06f, 0, true},      {80, 0.12f, 0, true},     {80, 0.06f, 0, false, 0.22f},
        {60, 0.06f, 0.07f, false}, {80, 0.06f, 0.1f, false},  {80, 0.06f, 0.07f, true}, {35, 0.12f, 0.1f, false},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(testing::Message() << s.speed << " m/s, post " << s.postDiameter << (s.boxPost ? " box" : "")
                                        << ", offset " << s.offset << ", ball " << s.ballRadius);
        World::Reset();
        Post({0, 0, s.offset}, s.postDiameter, s.boxPost);
        Rigidbody* ball = Ball({-4, 1, 0}, s.ballRadius);
        ball->SetUseGravity(false);
        ball->SetVelocity({s.speed, 0, 0});
        Run(0.2f);
        EXPECT_EQ(log_->CountTag("Pole"), 1);
        const Vector3 v = ball->velocity();
        if (s.offset == 0) {
            EXPECT_NEAR(v.x, -0.4f * s.speed, 0.02f * s.speed);
            EXPECT_LT(ball->transform()->position().x, 0.0f);
        } else {
            EXPECT_LT(v.z, -0.25f * s.speed);  // pushed away from the post's side
        }
    }
}

// Substeps follow the ball's speed where it may meet something: a struck ball in open air, or
// one rolling on the grass, costs a single substep.
TEST_F(ContactsTest, SubstepsFollowSpeedNearObstacles) {
    Ground();
    Post({10, 0, 0}, 0.06f);
    Rigidbody* ball = Ball({0, 0.11f, 0});
    Run(0.1f);
    EXPECT_EQ(Physics::lastSubstepCount(), 1);

    ball->transform()->SetPosition({0, 20, 0});
    ball->SetVelocity({60, 0, 0});
    Physics::Step(kStep);
    EXPECT_EQ(Physics::lastSubstepCount(), 1);

    ball->transform()->SetPosition({8.5f, 1, 0});
    ball->SetVelocity({60, 0, 0});
    Physics::Step(kStep);
    EXPECT_EQ(Physics::lastSubstepCount(), 29);  // 1.2 m in steps of 0.3 x (0.11 + 0.03)
}

TEST_F(ContactsTest, DisabledColliderNeitherCollidesNorReports) {
    Ground();
    Rigidbody* ball = Ball({0, 1, 0}, 0.11f, 0.0f);
    auto* sphere = ball->gameObject()->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    Run(1.0f);
    EXPECT_TRUE(log_->entries.empty());
    EXPECT_LT(ball->transform()->position().y, -2.0f);  // a dynamic body keeps falling

    ball->transform()->SetPosition({0, 1, 0});
    ball->SetVelocity({0, 0, 0});
    sphere->SetEnabled(true);
    Run(1.0f);
    EXPECT_EQ(log_->CountTag("Ground"), 1);
    EXPECT_NEAR(ball->transform()->position().y, 0.11f, 0.02f);
}

// A trigger is passed through silently, yet rays still find it.
TEST_F(ContactsTest, TriggersNeitherStopNorReport) {
    GameObject* post = Post({0, 0, 0}, 0.12f);
    auto* capsule = post->GetComponent<CapsuleCollider>();
    capsule->SetTrigger(true);
    Rigidbody* ball = Ball({-3, 1, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({12, 0, 0});
    Run(0.5f);
    EXPECT_TRUE(log_->entries.empty());
    EXPECT_NEAR(ball->transform()->position().x, 3.0f, 0.01f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2, 1, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, capsule);

    // Switching the ball's own collider to a trigger and back leaves its flight alone.
    auto* sphere = ball->gameObject()->GetComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetTrigger(false);
    EXPECT_EQ(ball->velocity(), Vector3(12, 0, 0));
}

TEST_F(ContactsTest, SwitchingAColliderOffAndOnStartsANewContact) {
    Ground();
    Rigidbody* ball = Ball({0, 0.3f, 0}, 0.11f, 0.0f);
    Run(1.0f);
    ASSERT_EQ(log_->CountTag("Ground"), 1);
    auto* sphere = ball->gameObject()->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
    Run(0.1f);
    EXPECT_EQ(log_->CountTag("Ground"), 2);
}

// The frame loop runs the step and the callbacks itself once physics is in the scene.
TEST_F(ContactsTest, FrameLoopStepsPhysicsAndDeliversContacts) {
    Ground();
    Rigidbody* ball = Ball({0, 2, 0});
    for (int i = 0; i < 60; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log_->CountTag("Ground"), 1);
    EXPECT_NEAR(ball->transform()->position().y, 0.11f, 0.3f);
}

// Same scene, same steps: the same bits.
TEST_F(ContactsTest, IdenticalRunsAreBitwiseEqual) {
    auto play = [this] {
        World::Reset();
        Ground(0.5f);
        Post({3, 0, 0.3f}, 0.12f);
        CharacterController* f = Footballer(1, 1);
        Rigidbody* ball = Ball({0, 1, 0});
        ball->SetVelocity({25, 3, 2});
        ball->SetAngularVelocity({0, 5, 20});
        for (int i = 0; i < 150; ++i) {
            f->Move(Vector3(-0.1f, -0.2f, 0.05f));
            Physics::Step(kStep);
            Physics::DispatchContacts();
        }
        return std::pair(ball->transform()->position(), ball->velocity());
    };
    auto first = play();
    auto second = play();
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

}  // namespace
}  // namespace physics_test
