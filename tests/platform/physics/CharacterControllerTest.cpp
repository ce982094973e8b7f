// The character mover: stays on the ground, slides along walls, meets other movers, pushes and
// stops the ball.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace physics_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CharacterControllerTest : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Time::deltaTime = kFrame;  // movers are driven here without the frame loop
    }
};

// One frame of a footballer's movement: horizontal speed plus the -10 m/s the game asks for.
CollisionFlags Stride(CharacterController* mover, float vx, float vz) {
    return mover->Move({vx * kFrame, -10.0f * kFrame, vz * kFrame});
}

GameObject* Wall(float x) {
    GameObject* w = GameObject::Create("Wall");
    w->transform()->SetPosition({x + 0.1f, 1, 0});
    w->AddComponent<BoxCollider>()->SetSize({0.2f, 2, 40});
    return w;
}

TEST_F(CharacterControllerTest, RunsOnTheGroundWithoutSinking) {
    Ground();
    CharacterController* mover = Footballer(0, 0);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(Stride(mover, 6, 0), CollisionBelow);
    const Vector3 p = mover->transform()->position();
    EXPECT_NEAR(p.x, 12.0f, 0.01f);
    EXPECT_NEAR(p.y, mover->skinWidth(), 0.005f);  // feet one skin above the grass
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(mover->velocity().x, 6.0f, 0.01f);
}

TEST_F(CharacterControllerTest, FallsUntilItLands) {
    Ground();
    CharacterController* mover = Footballer(0, 0);
    mover->transform()->SetPosition({0, 1, 0});
    EXPECT_EQ(Stride(mover, 0, 0), CollisionNone);
    EXPECT_FALSE(mover->isGrounded());
    for (int i = 0; i < 10; ++i) Stride(mover, 0, 0);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(mover->transform()->position().y, mover->skinWidth(), 0.005f);
}

// Running at the wall at 45 degrees: stopped across it, still running along it.
TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Ground();
    Wall(2);
    CharacterController* mover = Footballer(0, 0);
    int sideHits = 0;
    for (int i = 0; i < 60; ++i) sideHits += (Stride(mover, 5, 5) & CollisionSides) != 0;
    const Vector3 p = mover->transform()->position();
    EXPECT_NEAR(p.x, 2.0f - 0.35f - mover->skinWidth(), 0.01f);
    EXPECT_NEAR(p.z, 5.0f, 0.05f);
    EXPECT_NEAR(p.y, mover->skinWidth(), 0.005f);
    EXPECT_GT(sideHits, 30);
    EXPECT_TRUE(mover->isGrounded());

    // A wider body stops farther from the wall.
    mover->SetRadius(0.5f);
    mover->transform()->SetPosition({0, 0.02f, 0});
    for (int i = 0; i < 60; ++i) Stride(mover, 5, 0);
    EXPECT_NEAR(mover->transform()->position().x, 2.0f - 0.5f - mover->skinWidth(), 0.01f);
}

TEST_F(CharacterControllerTest, TwoMoversDoNotPassThroughEachOther) {
    Ground();
    CharacterController* a = Footballer(-2, 0);
    CharacterController* b = Footballer(2, 0.2f);
    for (int i = 0; i < 120; ++i) {
        Stride(a, 4, 0);
        Stride(b, -4, 0);
        const Vector3 d = b->transform()->position() - a->transform()->position();
        ASSERT_GE(std::hypot(d.x, d.z), 0.7f - 1e-3f) << "frame " << i;
    }
    // Off centre by 0.2 m they slide around each other and go on.
    EXPECT_GT(a->transform()->position().x, b->transform()->position().x);

    // Exempted, they walk through.
    CharacterController* c = Footballer(-2, 5);
    CharacterController* d = Footballer(2, 5);
    Physics::IgnoreCollision(c, d);
    for (int i = 0; i < 60; ++i) {
        Stride(c, 4, 0);
        Stride(d, -4, 0);
    }
    EXPECT_NEAR(c->transform()->position().x, 2.0f, 0.01f);
    EXPECT_NEAR(c->transform()->position().z, 5.0f, 1e-4f);
}

// A move of several metres at once (a dive, a dash after a stall) meets a mover it could not
// have reached the frame before.
TEST_F(CharacterControllerTest, ALongMoveStopsAtAMoverFarAhead) {
    Ground();
    CharacterController* a = Footballer(0, 0);
    CharacterController* b = Footballer(3, 0);
    Stride(b, 0, 0);
    Stride(a, 0, 0);
    a->Move({4, -0.1f, 0});
    EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x, 0.7f, 0.02f);
}

// A crowded restart: a corner's worth of footballers placed into one another beside a post, the
// keeper (his reach is a 1 m radius) among them, all pressing towards the middle. Within a few
// frames no two stand more than a few centimetres inside each other, and none went through the post.
TEST_F(CharacterControllerTest, NoTwoMoversOverlapAfterACrowdedRestart) {
    Ground();
    const Vector3 post(1.5f, 0, 0);
    Post(post, 0.12f);
    std::vector<CharacterController*> crowd;
    for (int i = 0; i < 9; ++i) crowd.push_back(Footballer(0.3f * float(i % 3), 0.3f * float(i / 3)));
    CharacterController* keeper = Footballer(0.3f, 0.3f, 1.0f);
    keeper->SetHeight(3.2f);  // as tall as his reach, feet on the grass
    keeper->SetCenter({0, 1.6f, 0});
    crowd.push_back(keeper);
    ASSERT_GT(Physics::DeepestMoverOverlap(), 1.0f);
    for (int frame = 0; frame < 20; ++frame)
        for (CharacterController* mover : crowd) {
            const Vector3 p = mover->transform()->position();
            Stride(mover, -2 * p.x, -2 * p.z);
        }
    EXPECT_LT(Physics::DeepestMoverOverlap(), 0.03f);
    for (CharacterController* mover : crowd) {
        const Vector3 p = mover->transform()->position();
        EXPECT_GT(std::hypot(p.x - post.x, p.z - post.z), mover->radius() + 0.06f - 1e-3f);
        EXPECT_NEAR(p.y, mover->skinWidth(), 0.005f) << "on the grass";
    }
    // A pair exempted from each other may overlap: nothing pushes them apart.
    CharacterController* a = Footballer(20, 0);
    CharacterController* b = Footballer(20.2f, 0);
    Physics::IgnoreCollision(a, b);
    Stride(a, 0, 0);
    Stride(b, 0, 0);
    EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x, 0.2f, 1e-4f);
}

// The mover walks through the ball; the ball is pushed away by the mover's velocity.
TEST_F(CharacterControllerTest, PushesTheBallWithoutBeingStopped) {
    Ground();
    Rigidbody* ball = Ball({1, 0.11f, 0}, 0.11f, 0.3f);
    CharacterController* mover = Footballer(0, 0);
    Run(0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        Stride(mover, 6, 0);
        if (frame % 6 != 5) {  // 50 Hz steps in a 60 Hz frame loop
            Physics::Step(kStep);
            Physics::DispatchContacts();
        }
    }
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 0.01f);
    EXPECT_EQ(log_->CountTag("Player"), 1);
    EXPECT_GT(ball->velocity().x, 4.0f);
    // Ahead of the mover, touching his lower cap at most.
    EXPECT_GT(ball->transform()->position().x, mover->transform()->position().x + 0.3f);
}

TEST_F(CharacterControllerTest, BallBouncesOffAStandingFootballer) {
    Ground();
    Footballer(0, 0);
    Rigidbody* ball = Ball({-3, 1, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({20, 0, 0});
    Run(0.3f);
    ASSERT_EQ(log_->CountTag("Player"), 1);
    EXPECT_NEAR(log_->entries[0].relativeVelocity.magnitude(), 20.0f, 0.1f);
    EXPECT_NEAR(ball->velocity().x, -8.0f, 0.2f);
}

// A slow ball at head height between two footballers closing on it from either side: the
// contacts may push it aside, but not throw it out faster than the footballers run.
TEST_F(CharacterControllerTest, BallSqueezedBetweenTwoClosingFootballersIsNotThrownOut) {
    Ground();
    Rigidbody* ball = Ball({0, 1.6f, 0});
    ball->SetVelocity({0, 0.5f, 0.3f});
    CharacterController* left = Footballer(-0.6f, 0);
    CharacterController* right = Footballer(0.6f, 0);
    float fastest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Stride(left, 6, 0);
        Stride(right, -6, 0);
        Physics::Step(kFrame);
        Physics::DispatchContacts();
        fastest = std::max(fastest, ball->velocity().magnitude());
    }
    EXPECT_GT(log_->CountTag("Player"), 0);
    EXPECT_LT(fastest, 4.0f);
}

// Footballers far from the ball sit physics steps out with their broadphase boxes left behind;
// one who ran meanwhile is still met where he now stands, by a fast shot and by a ray.
TEST_F(CharacterControllerTest, AFootballerWhoRanFarFromTheBallIsMetWhereHeStands) {
    Ground();
    Rigidbody* ball = Ball({0, 1, 0});
    ball->SetUseGravity(false);
    CharacterController* mover = Footballer(25, 5);
    auto run = [&](Vector3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Stride(mover, velocity.x, velocity.z);
            Physics::Step(kFrame);
            Physics::DispatchContacts();
        }
    };
    run({-10, 0, 0}, 90);  // 1.5 s, to x = 10 beside the ball's path
    run({0, 0, -10}, 30);  // and onto it
    const float front = mover->transform()->position().x - mover->radius();
    ball->SetVelocity({40, 0, 0});
    Run(0.5f);
    EXPECT_EQ(log_->CountTag("Player"), 1);
    EXPECT_LT(ball->velocity().x, 0.0f);
    EXPECT_LT(ball->transform()->position().x, front);

    run({0, 0, -10}, 30);  // off the path to the other side
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject(), mover->gameObject());
    EXPECT_NEAR(hit.point.x, front, 0.01f);
}

// Placing a footballer by his transform is a teleport: it hands the ball no velocity.
TEST_F(CharacterControllerTest, PlacingByTransformDoesNotKickTheBall) {
    Ground();
    Rigidbody* ball = Ball({5, 0.11f, 0}, 0.11f, 0.0f);
    CharacterController* mover = Footballer(0, 0);
    Run(0.5f);
    mover->transform()->SetPosition({4.5f, 0.02f, 0});
    Run(0.1f);
    EXPECT_LT(ball->velocity().magnitude(), 2.5f);
}

// A footballer's capsule stands upright whatever his object's turn, and no Rigidbody takes it over.
TEST_F(CharacterControllerTest, ATiltedFootballerStaysUprightAndTakesNoRigidbody) {
    CharacterController* mover = Footballer(0, 0);
    mover->transform()->SetEulerAngles({0, 30, 90});
    Debug::SetQuiet(true);  // the refused Rigidbody is logged as an error
    mover->gameObject()->AddComponent<Rigidbody>();
    Debug::SetQuiet(false);
    EXPECT_EQ(mover->attachedRigidbody(), nullptr);
    const Bounds box = mover->bounds();
    EXPECT_NEAR(box.size().y, 1.8f, 0.05f);
    EXPECT_NEAR(box.size().x, 0.7f, 0.05f);
    EXPECT_NEAR(box.center.y, 0.92f, 0.05f);
}

}  // namespace
}  // namespace physics_test
