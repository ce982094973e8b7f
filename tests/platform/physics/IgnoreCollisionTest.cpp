// The per-pair collision exemption between the ball and a footballer.
#include "PhysicsScene.h"

namespace physics_test {
namespace {

using IgnoreCollisionTest = PhysicsScene;

// Two footballers in the ball's path, the nearer one exempt: the ball passes him and bounces
// off the other.
TEST_F(IgnoreCollisionTest, BallPassesTheExemptFootballerOnly) {
    CharacterController* owner = Footballer(2, 0);
    CharacterController* other = Footballer(5, 0);
    other->gameObject()->tag = "Opponent";
    Rigidbody* ball = Ball({0, 1, 0});
    ball->SetUseGravity(false);
    auto* ballCollider = ball->gameObject()->GetComponent<SphereCollider>();
    Physics::IgnoreCollision(ballCollider, owner);
    EXPECT_TRUE(Physics::GetIgnoreCollision(owner, ballCollider));

    ball->SetVelocity({15, 0, 0});
    Run(0.5f);
    EXPECT_EQ(log_->CountTag("Player"), 0);
    EXPECT_EQ(log_->CountTag("Opponent"), 1);
    EXPECT_LT(ball->velocity().x, 0.0f);
    EXPECT_GT(ball->transform()->position().x, 2.5f);  // between the two
}

// The exemption is a state, not a count, and switching the collider off ends it.
TEST_F(IgnoreCollisionTest, ExemptionIsAStateThatTheColliderSwitchEnds) {
    CharacterController* owner = Footballer(2, 0);
    Rigidbody* ball = Ball({0, 1, 0});
    ball->SetUseGravity(false);
    auto* ballCollider = ball->gameObject()->GetComponent<SphereCollider>();

    Physics::IgnoreCollision(ballCollider, owner);
    Physics::IgnoreCollision(owner, ballCollider);
    Physics::IgnoreCollision(ballCollider, owner, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ballCollider, owner));
    ball->SetVelocity({15, 0, 0});
    Run(0.3f);
    EXPECT_EQ(log_->CountTag("Player"), 1);

    // Taking possession: collider off and on, then the exemption for the new owner.
    ball->transform()->SetPosition({0, 1, 0});
    Physics::IgnoreCollision(ballCollider, owner);
    ballCollider->SetEnabled(false);
    ballCollider->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ballCollider, owner));
    Physics::IgnoreCollision(ballCollider, owner);
    ball->SetVelocity({15, 0, 0});
    Run(0.3f);
    EXPECT_EQ(log_->CountTag("Player"), 1);
    EXPECT_GT(ball->transform()->position().x, 3.0f);
}

// Granted while the ball sits inside the footballer: the ball is left alone at once, and
// touching him again after the exemption ends is a new contact.
TEST_F(IgnoreCollisionTest, ExemptionTakesEffectWhileTouching) {
    Ground();
    CharacterController* owner = Footballer(0, 0);
    Rigidbody* ball = Ball({0.3f, 0.11f, 0}, 0.11f, 0.0f);
    auto* ballCollider = ball->gameObject()->GetComponent<SphereCollider>();
    Physics::IgnoreCollision(ballCollider, owner);
    Run(0.5f);
    EXPECT_EQ(log_->CountTag("Player"), 0);
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);

    Physics::IgnoreCollision(ballCollider, owner, false);
    Run(0.2f);
    EXPECT_EQ(log_->CountTag("Player"), 1);
}

}  // namespace
}  // namespace physics_test
