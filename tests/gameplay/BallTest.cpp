// The match ball in a real stadium scene: speed cap, landing prediction and its marker, launch
// formulas, holding, the kick effects and the contact rules.
#include <cmath>

#include "gameplay/LandPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

// SetUp checks this against the engine's own gravity, because the expected landing times and
// launch speeds below are worked out from it.
constexpr float G = 9.81f;

// Most tests here set the ball's state and then call its FixedUpdate, Update or LateUpdate
// directly. One call is therefore judged on exactly the numbers the test wrote, with no physics
// step in between.
class BallTest : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        Load();  // the intro: every footballer stands in the line-up, well away from the ball
        ASSERT_NEAR(engine::Physics::gravity().y, -G, 1e-4);
    }
    // Runs no frame, so the position and velocity given here are what the next direct call on the
    // ball sees.
    void Fly(Vector3 at, Vector3 velocity) {
        PutBall(at);
        ball->Body()->SetVelocity(velocity);
    }
    Vector3 Marker() const { return match->LandPoint->transform()->position(); }
    Player* Someone() const { return match->Team1->Players[5]; }
};

// The cap shrinks x and z by one factor and leaves y alone. For {90, -4, 120} the horizontal speed
// is 150, so both parts are scaled by 120 / 150 = 0.8 to 72 and 96. The last case moves at about
// 111.8 horizontally, under 120, and passes unchanged.
TEST_F(BallTest, OnlyTheHorizontalSpeedIsCappedEachPhysicsStep) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{150, 3, 0}, {120, 3, 0}},
        {{90, -4, 120}, {72, -4, 96}},
        {{100, 40, -50}, {100, 40, -50}},
    };
    for (const Case& c : cases) {
        Fly({0, 5, 0}, c.in);
        ball->FixedUpdate();
        const Vector3 v = ball->Body()->velocity();
        EXPECT_NEAR(v.x, c.out.x, 1e-3);
        EXPECT_NEAR(v.y, c.out.y, 1e-3);
        EXPECT_NEAR(v.z, c.out.z, 1e-3);
        // HorVelocity and Velocity keep the speed from before the cap: the first case still
        // reports 150 horizontally although the body now moves at 120.
        EXPECT_NEAR(ball->HorVelocity.magnitude(), Vector3(c.in.x, 0, c.in.z).magnitude(), 1e-3);  // as measured
        EXPECT_NEAR(ball->Velocity, c.in.magnitude(), 1e-3);
    }
}

TEST_F(BallTest, LandingPredictionFollowsFreeFlight) {
    Fly({3, 10, -4}, {5, 3, -2});
    const Vector3 land = ball->CalculateLandingPosition();
    // The speed on reaching y = 0 follows from v² = 3² + 2 · 9.81 · 10, about -14.3 and negative
    // because it points down. The flight time is then (-14.3 - 3) / -9.81, about 1.77 s, which
    // puts the landing near x = 11.8, z = -7.5.
    const float down = -std::sqrt(3 * 3 + 2 * G * 10);
    const float t = (down - 3) / -G;
    EXPECT_NEAR(ball->LandVelocity, down, 1e-3);
    EXPECT_NEAR(land.x, 3 + 5 * t, 1e-3);
    EXPECT_EQ(land.y, 0);
    EXPECT_NEAR(land.z, -4 - 2 * t, 1e-3);
}

TEST_F(BallTest, MarkerShowsOnlyUnderALoftedLooseBall) {
    Fly({0, 12, 5}, {4, 6, 0});  // comes down at about 17 m/s
    ball->Update();
    EXPECT_NEAR(Marker().x, ball->LandPosition.x, 1e-4);
    EXPECT_NEAR(Marker().y, Ball::MarkerHeight, 1e-6);
    EXPECT_NEAR(Marker().z, 5, 1e-4);

    // The same flight that showed the marker now hides it, so the owner alone makes the
    // difference. The owner is cleared again afterwards so that the next step tests a loose ball.
    ball->Owner = Someone();
    ball->Update();
    EXPECT_EQ(Marker(), Ball::HiddenMarker);
    ball->Owner = nullptr;

    PutBall({2, 0.22f, 3});  // resting on the grass
    ball->Body()->SetVelocity({8, 0, 0});
    ball->Update();
    // Landing velocities are negative, so "greater" means a softer landing. From 0.22 m the ball
    // comes down at only about -2.1 m/s, too gentle for a marker however fast it rolls.
    EXPECT_GT(ball->LandVelocity, Ball::MarkerLandVelocity);
    EXPECT_EQ(Marker(), Ball::HiddenMarker);

    // Attach switches AttachEnable on, and an Update in that state would move the ball to the
    // holder's bone. The flag is therefore cleared before Update, leaving the ball at the placed
    // point, whose ground position becomes the landing position.
    ball->Attach(Someone());
    ball->transform()->SetPosition({7, 1.5f, -2});
    ball->Body()->SetKinematic(true);
    ball->AttachEnable = false;  // held by hand, placed by the footballer himself
    ball->Update();
    EXPECT_EQ(Marker(), Ball::HiddenMarker);
    EXPECT_EQ(ball->LandPosition, Vector3(7, 0, -2));
}

TEST_F(BallTest, LobFormulaUsesTheThreeDimensionalDistance) {
    PutBall({0, 0, 0});
    struct Case {
        Vector3 target, velocity;
    };
    // The flight time is the straight-line distance, height included, divided by 20 m/s, and the
    // upward speed is half of gravity times that time. For {20, 10, 0} the distance is about 22.4
    // m, the time 1.12 s and the rise about 5.5 m/s.
    const float up5 = 0.5f * G * (5.0f / 20);
    const float rise = 0.5f * G * (std::sqrt(500.0f) / 20);
    // The horizontal part is 20 m/s towards the target, so {30, 0, 40} splits into 12 and 16. A
    // target straight overhead gives no horizontal part at all.
    const Case cases[] = {
        {{0, 5, 0}, {0, up5, 0}},
        {{20, 10, 0}, {20, rise, 0}},
        {{30, 0, 40}, {12, 0.5f * G * 2.5f, 16}},
    };
    for (const Case& c : cases) {
        const Vector3 v = ball->CalculateVelocityToLandOnPoint(c.target);
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3);
    }
}

TEST_F(BallTest, FixedRiseFormulaLandsOnTheTarget) {
    const Vector3 from{-5, 0.3f, 2};
    PutBall(from);
    // A ball sent up at 10 m/s is back at its launch height after 2 · 10 / 9.81, about 2.04 s. The
    // first target is 20 m away along x, so it needs about 9.81 m/s sideways.
    const float flight = 2 * 10 / G;
    for (Vector3 target : {Vector3(15, 0, 2), Vector3(-5, 0, -33), Vector3(4, 1, 14)}) {
        const Vector3 v = ball->CalculateVelocityToLandOnPoint(target, 10);
        EXPECT_NEAR(v.y, 10, 1e-5);
        // Back at the launch height after the flight, over the target's ground position.
        EXPECT_NEAR(from.x + v.x * flight, target.x, 1e-3);
        EXPECT_NEAR(from.z + v.z * flight, target.z, 1e-3);
    }
    // With no horizontal distance to cover, the result must be exactly vertical.
    const Vector3 straightUp = ball->CalculateVelocityToLandOnPoint(from + Vector3(0, 4, 0), 10);
    EXPECT_EQ(straightUp, Vector3(0, 10, 0));
}

TEST_F(BallTest, HeldBallFollowsTheHolderAndRollsWithHisStride) {
    Player* holder = Someone();
    ball->Attach(holder);
    EXPECT_TRUE(ball->AttachEnable);
    EXPECT_EQ(ball->AttachPlayer, holder);
    EXPECT_TRUE(ball->Body()->isKinematic());

    holder->PlayerState = PlayerStates::Run;
    holder->TotalMovement = {0, 0, 0.1f};
    // Taken before Update, because the expected roll is a turn about a world axis applied on top
    // of this rotation.
    const engine::Quaternion before = ball->transform()->rotation();
    ball->Update();
    EXPECT_EQ(ball->transform()->position(), holder->BallBone->position());
    const Vector3 axis = Vector3::Cross(holder->transform()->forward(), Vector3::up());
    const engine::Quaternion expected = engine::Quaternion::AngleAxis(-7, axis) * before;
    // A dot product near 1 means nearly the same orientation. The bound allows about half a
    // degree, while a ball that had not rolled its 7 degrees would give only about 0.998.
    EXPECT_GT(engine::Quaternion::Dot(ball->transform()->rotation(), expected), 0.99999f);

    // TotalMovement still holds its 0.1, so it is the idle state that stops the roll.
    holder->PlayerState = PlayerStates::Idle;
    const engine::Quaternion still = ball->transform()->rotation();
    ball->Update();
    EXPECT_TRUE(ball->transform()->rotation() == still);

    ball->Dettach();
    EXPECT_FALSE(ball->AttachEnable);
    EXPECT_FALSE(ball->Body()->isKinematic());

    // The second and third arguments set AttachByPhysics and AttachVertical. The body is kinematic
    // in this mode too.
    ball->Attach(holder, true, false);
    EXPECT_TRUE(ball->AttachByPhysics);
    EXPECT_FALSE(ball->AttachVertical);
    EXPECT_TRUE(ball->Body()->isKinematic());
}

// The two effects end at different speeds: at 15 m/s the trail has gone but the power effect
// stays, and at 8 m/s both are off.
TEST_F(BallTest, KickEffectsSwitchOffWhenTheBallSlowsOrIsCaught) {
    struct Case {
        float speed;
        bool trail, power;
    };
    for (Case c : {Case{25, true, true}, Case{15, false, true}, Case{8, false, false}}) {
        SCOPED_TRACE(c.speed);
        Fly({0, 3, 0}, {c.speed, 0, 0});
        ball->EnableTrail();
        ball->EnablePowerParticle();
        ball->Update();
        EXPECT_EQ(ball->Shot, c.trail);
        EXPECT_EQ(ball->ShotTrail->enabled(), c.trail);
        EXPECT_EQ(ball->m_PowerParticle->activeSelf(), c.power);
    }
    // At 50 m/s speed alone would keep both effects running, as the 25 m/s case shows, so here the
    // catch has to end them.
    Fly({0, 3, 0}, {50, 0, 0});
    ball->EnableTrail();
    ball->EnablePowerParticle();
    ball->Attach(Someone());  // caught
    ball->Update();
    EXPECT_FALSE(ball->Shot);
    EXPECT_FALSE(ball->m_PowerParticle->activeSelf());
}

TEST_F(BallTest, EffectsAppearAtTheBallAndGoAfterTwoSeconds) {
    PutBall({4, 0.22f, -6});
    ball->CreateKickParticle();
    engine::GameObject* effect = engine::GameObject::Find("BallKickParticle");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), Vector3(4, 0.22f, -6));
    // The checks at 1.9 s and 2.1 s bracket the two-second lifetime.
    StepFor(1.9f);
    EXPECT_NE(engine::GameObject::Find("BallKickParticle"), nullptr);
    StepFor(0.2f);
    EXPECT_EQ(engine::GameObject::Find("BallKickParticle"), nullptr);
}

// The shadow takes x and z from the ball but keeps its own height and its initial rotation,
// however the ball is turned.
TEST_F(BallTest, ShadowLiesFlatUnderTheBall) {
    Fly({6, 4, -3}, {0, 0, 0});
    ball->transform()->SetRotation(engine::Quaternion::Euler(30, 60, 10));
    ball->LateUpdate();
    EXPECT_EQ(ball->Shadow->position(), Vector3(6, Ball::ShadowHeight, -3));
    EXPECT_TRUE(ball->Shadow->rotation() == ball->ShadowInitQ);
}

class BallContactTest : public BallTest {
protected:
    // Builds a contact by hand so that the rules can be tested without a real impact. The tag is a
    // pointer into the other object, which must therefore outlive the collision.
    engine::Collision Touch(engine::GameObject* other, Vector3 relative) const {
        engine::Collision c;
        c.gameObject = other;
        c.tag = &other->tag;
        c.relativeVelocity = relative;
        return c;
    }
    engine::GameObject* Post() const { return engine::GameObject::Find("PostLeft"); }
};

TEST_F(BallContactTest, FootballerTouchInPlayRecordsHimAndLiftsTheBallAtFootHeightOnly) {
    Player* toucher = match->Team2->Players[7];
    const Vector3 feet = toucher->transform()->position();
    // The contact height is measured from the footballer's feet: 0.5 m counts as a foot touch, and
    // 1.9 m further down as a header.
    Fly(feet + Vector3(0, 0.5f, 0), {10, 0, 0});
    ball->OnCollisionEnter(Touch(toucher->gameObject(), {5, 0, 0}));
    EXPECT_EQ(ball->LastPlayer, nullptr);  // the intro is not play
    EXPECT_EQ(ball->Body()->velocity(), Vector3(10, 0, 0));

    match->StartState(GameStates::Play);
    ball->OnCollisionEnter(Touch(toucher->gameObject(), {5, 0, 0}));
    EXPECT_EQ(ball->LastPlayer, toucher);
    EXPECT_EQ(match->Team2->LastBallPlayer, toucher);
    // The ignored contact left the ball at 10 m/s, so this is the effect of one touch: 0.1 more
    // along x and a lift of 1. The header below gains the same 0.1 without the lift.
    EXPECT_EQ(ball->Body()->velocity(), Vector3(10.1f, 1, 0));

    // Off his head the ball gets no lift, or a slow ball would hop out of everyone's reach.
    Fly(feet + Vector3(0, 1.9f, 0), {10, 0, 0});
    ball->OnCollisionEnter(Touch(toucher->gameObject(), {5, 0, 0}));
    EXPECT_EQ(ball->Body()->velocity(), Vector3(10.1f, 0, 0));
}

TEST_F(BallContactTest, GoalFrameHitStartsHalfASecondOfSlowMotionAtLeast) {
    match->StartState(GameStates::Play);
    ball->OnCollisionEnter(Touch(Post(), {20, 0, 0}));
    EXPECT_TRUE(match->SlowMoActive);
    EXPECT_EQ(match->SlowMoTime, Ball::PoleSlowMo);
    EXPECT_EQ(engine::Time::timeScale, GameControl::SlowMoScale);
    EXPECT_NE(engine::GameObject::Find("BallPoleParticle"), nullptr);

    // A longer slow motion already running must not be cut short, so the 0.8 s left survives a
    // second hit.
    match->SlowMoTime = 0.8f;
    ball->OnCollisionEnter(Touch(Post(), {20, 0, 0}));
    EXPECT_EQ(match->SlowMoTime, 0.8f);
}

// The volume shows which contacts sounded. An impact of 10 gives 0.5 and one of 12 gives 0.6, a
// twentieth of the speed. The hit at 20 comes 0.2 s after the first and is ignored, and the one at
// 2.9 is too soft. The last comes 0.75 s after the last sound and 0.35 s after the last contact,
// and is heard.
TEST_F(BallContactTest, ContactSoundIsDebouncedAndNeedsThreeMetresPerSecond) {
    engine::GameObject* board = engine::GameObject::Find("BoardNear");
    StepFor(1);
    ball->OnCollisionEnter(Touch(board, {0, 0, 10}));
    EXPECT_NEAR(ball->Audio()->volume(), 0.5f, 1e-6);
    StepFor(0.2f);
    ball->OnCollisionEnter(Touch(board, {0, 0, 20}));
    EXPECT_NEAR(ball->Audio()->volume(), 0.5f, 1e-6);
    StepFor(0.2f);
    ball->OnCollisionEnter(Touch(board, {0, 0, 2.9f}));
    EXPECT_NEAR(ball->Audio()->volume(), 0.5f, 1e-6);
    StepFor(0.35f);
    ball->OnCollisionEnter(Touch(board, {0, 0, 12}));
    EXPECT_NEAR(ball->Audio()->volume(), 0.6f, 1e-6);
}

}  // namespace
}  // namespace StadiumTest
