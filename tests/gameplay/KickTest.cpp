// Launch speeds, spin, effects, sounds and hand-overs of every kind of kick.
#include "FootballFixture.h"

namespace FootballTest {
namespace {

// Kicks the ball through Player::KickBall and checks what that does to the ball, the players, the
// match state, the camera and the sounds. Hold gives the kicker the ball and steps a frame, Strike
// sets the kind of kick and calls KickBall, and KickNow and ShootAt chain the two. The helpers act
// on the fixture's kicker, so a test that wants another player to kick repoints that field. Shots
// slow the global time scale, and some tests set it back to 1 before going on. Flat drops the
// height so that horizontal speed can be checked apart from lift.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

class Kick : public Pitch {
protected:
    void SetUp() override {
        Pitch::SetUp();
        // A bare child of the ball stands in for the power effect, so a test can tell from its
        // active flag whether a kick switched it on.
        power = engine::GameObject::Create("Power", ball->transform());
        ball->m_PowerParticle = power;
        kicker = Add(away, {0, 0, 0});
    }

    // The kicker holds the ball for a frame, as he does before any kick leaves his foot.
    void Hold() {
        GiveBall(kicker);
        Step(1);
    }
    // Kicks as the delayed call would.
    Vector3 Strike(ShotTypes type, Player* receiver = nullptr) {
        kicker->ShotType = type;
        kicker->TargetPlayer = receiver;
        kicker->KickBall();
        // Read before any further Step, so this is the launch velocity, not yet changed by a frame
        // of flight.
        return ball->Body()->velocity();
    }
    Vector3 KickNow(ShotTypes type, Player* receiver = nullptr) {
        Hold();
        return Strike(type, receiver);
    }

    // A human-controlled kicker aims at `offset` from the ball.
    Vector3 ShootAt(ShotTypes type, Vector3 offset) {
        // Holding comes first because the target below is measured from where the ball is after
        // that frame.
        Hold();
        kicker->ControlType = ControlTypes::Player;
        kicker->ShotTarget = ball->transform()->position() + offset;
        return Strike(type);
    }
    // Aims straight along z, which is why the callers expect no sideways speed.
    Vector3 ShootAt(ShotTypes type, float distance) { return ShootAt(type, Vector3(0, 0, distance)); }

    engine::GameObject* power = nullptr;
    // The helpers read this on each call; the tests may point it at another player.
    Player* kicker = nullptr;
};

TEST_F(Kick, PassSpeedFollowsTheReceiversDistanceWithinFifteenToThirty) {
    Begin();
    // The speeds fit three times the distance, held between 15 and 30: 4 m would give 12 and is
    // raised to 15, 8 m gives 24, and 12 m would give 36 and is cut to 30.
    const std::pair<float, float> cases[] = {{4, 15}, {8, 24}, {12, 30}, {20, 30}};
    for (auto [distance, speed] : cases) {
        const Vector3 ballAt = kicker->BallBone->position();
        Player* receiver = Add(away, Flat(ballAt) + Vector3(distance, 0, 0));
        Step(1);
        const Vector3 v = KickNow(ShotTypes::Pass, receiver);
        // A pass adds an upward 2 to its drive. Taking that off leaves the part whose length is
        // the pass speed and whose direction is the line to the receiver.
        const Vector3 drive = v - Vector3(0, 2, 0);
        EXPECT_NEAR(drive.magnitude(), speed, 0.05f) << distance << " away";
        EXPECT_LT(Vector3::Angle(drive, receiver->transform()->position() - ballAt), 0.1f) << "along the 3D line";
        EXPECT_EQ(receiver->AIControl->Job, Jobs::WaitForPass);
        EXPECT_FLOAT_EQ(receiver->AIControl->JobDelay, 1);
        EXPECT_EQ(kicker->AIControl->Job, Jobs::WaitForBall);
        EXPECT_EQ(kicker->TargetPlayer, nullptr);
        receiver->transform()->SetPosition({0, 0, -80 - distance});  // out of the next case's way
    }
    EXPECT_EQ(sounds->PlayCount("BallBounce1"), 4);
}

TEST_F(Kick, ShotAndPowerShotSpeedFollowTheAimDistance) {
    Begin();
    struct Case {
        ShotTypes type;
        float distance, speed, lift;
    };
    // The speeds fit the top speed times distance / 160, with the factor held between a half and
    // 1. A shot from 80 gets 60 * 0.5 = 30 and from 200 the full 60; a power shot from 10 would
    // get 5 and is raised to 40.
    const Case cases[] = {
        {ShotTypes::Shot, 80, 30, 8},       {ShotTypes::Shot, 200, 60, 8},       {ShotTypes::Shot, 400, 60, 8},
        {ShotTypes::PowerShot, 80, 40, 7},  {ShotTypes::PowerShot, 200, 80, 7},  {ShotTypes::PowerShot, 10, 40, 7},
    };
    for (const Case& c : cases) {
        const Vector3 v = ShootAt(c.type, c.distance);
        EXPECT_NEAR(Flat(v).magnitude(), c.speed, 1e-3f) << c.distance;
        EXPECT_NEAR(v.y, c.lift, 1e-3f);
        EXPECT_NEAR(v.x, 0, 1e-3f);
        EXPECT_FLOAT_EQ(kicker->ShotPower, 0) << "reset after every kick";
    }
    EXPECT_EQ(sounds->PlayCount("BallHit2"), 6);
    // The pitch is checked against a range rather than a value, for every sound played so far.
    for (const SoundGallery::PlayedSound& s : sounds->Played()) {
        EXPECT_GE(s.pitch, 0.7f);
        EXPECT_LE(s.pitch, 1.1f);
    }
}

TEST_F(Kick, AimHeightDoesNotRaiseTheShotAndAZeroAimGoesStraightUp) {
    Begin();
    // The aim's height counts towards its length but not towards the lift: 100 ahead and 30 up is
    // about 104.4 long, so the forward speed is 60 * 104.4 / 160, about 39.2, while the lift stays
    // 8.
    Vector3 v = ShootAt(ShotTypes::Shot, Vector3(0, 30, 100));
    EXPECT_NEAR(v.y, 8, 1e-3f);
    EXPECT_NEAR(v.z, 60 * std::sqrt(100.0f * 100 + 30 * 30) / 160, 1e-2f);

    // The shot above slowed time, so normal speed is restored before the next kick steps its
    // frame.
    engine::Time::timeScale = 1;
    v = ShootAt(ShotTypes::Shot, Vector3::zero());
    // A zero aim has no direction. The horizontal part must come out as 0 and not as NaN, which
    // would fail this comparison too.
    EXPECT_NEAR(Flat(v).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(v.y, 8, 1e-3f);
}

TEST_F(Kick, ShotStartsSlowMotionAndShakePowerShotShakesHarderWithItsEffect) {
    Begin();
    ShootAt(ShotTypes::PowerShot, 100);
    EXPECT_FALSE(game->SlowMoActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(power->activeSelf());
    EXPECT_FLOAT_EQ(camera->ShakeRadius, 2);
    EXPECT_FLOAT_EQ(camera->ShakeTimer, 0.5f);
    EXPECT_TRUE(ball->Shot) << "the trail shows";

    // Switched off by hand, so that the check after the plain shot shows whether that kick turns
    // it on again.
    power->SetActive(false);
    ShootAt(ShotTypes::Shot, 100);
    EXPECT_TRUE(game->SlowMoActive);
    EXPECT_FLOAT_EQ(game->SlowMoTime, 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
    EXPECT_FALSE(power->activeSelf());
    // Only one frame has been stepped since the power shot, so its half-second shake is still
    // running when the shot asks for its own.
    EXPECT_FLOAT_EQ(camera->ShakeRadius, 2) << "a running shake keeps its larger radius";

    game->SlowMoTime = 0.8f;
    ShootAt(ShotTypes::Shot, 100);
    EXPECT_FLOAT_EQ(game->SlowMoTime, 0.8f) << "a longer slow motion already running is kept";
}

TEST_F(Kick, KicksWithoutAReceiverGoAlongTheFacing) {
    kicker->transform()->SetForward(Vector3::right());
    Begin();
    struct Case {
        ShotTypes type;
        float speed, lift;
        const char* sound;  // nullptr: silent
    };
    const Case cases[] = {
        {ShotTypes::Pass, 20, 4, "BallBounce1"},
        {ShotTypes::Cross, 30, 10, "BallBounce1"},
        {ShotTypes::Header, 30, 10, nullptr},
        {ShotTypes::Bargardoon, 30, 10, nullptr},
        {ShotTypes::None, 30, 10, nullptr},
    };
    for (const Case& c : cases) {
        // Counted before each kick, so the check below sees only what this kick added: one sound
        // or none.
        const size_t played = sounds->Played().size();
        const Vector3 v = KickNow(c.type);
        EXPECT_NEAR(v.x, c.speed, 1e-3f) << int(c.type);
        EXPECT_NEAR(v.z, 0, 1e-3f);
        EXPECT_NEAR(v.y, c.lift, 1e-3f);
        EXPECT_EQ(sounds->Played().size(), played + (c.sound ? 1 : 0));
        if (c.sound) EXPECT_EQ(sounds->Played().back().name, c.sound);
        // The facing must survive the kick, since the next case relies on it for its direction.
        EXPECT_LT(Vector3::Angle(kicker->transform()->forward(), Vector3::right()), 0.01f);
    }
}

TEST_F(Kick, LobLandsOnTheReceiversSpotAfterTheSameFlightFromAnyDistance) {
    Begin();
    for (float distance : {10.0f, 35.0f}) {
        const Vector3 ballAt = kicker->BallBone->position();
        const Vector3 spot = Flat(ballAt) + Vector3(distance, 0, 0);
        Player* receiver = Add(away, spot);
        Step(1);
        const Vector3 v = KickNow(ShotTypes::Cross, receiver);
        EXPECT_NEAR(v.y, 10, 1e-3f);
        receiver->transform()->SetPosition({0, 0, -100});  // let the ball come down on the spot
        const float launched = engine::Time::time;
        float flight = 0;
        Vector3 landed;
        // A flight of 0 means the ball has not landed yet; 400 frames bound the wait, and a ball
        // that never lands fails the flight check below.
        for (int i = 0; i < 400 && flight == 0; ++i) {
            const Vector3 before = ball->transform()->position();
            Step(1);
            const Vector3 now = ball->transform()->position();
            // Landing is the frame in which the ball sinks back through its launch height. The
            // half second keeps the first moments after the kick from counting as a landing.
            if (before.y > ballAt.y && now.y <= ballAt.y && engine::Time::time - launched > 0.5f) {
                flight = engine::Time::time - launched;
                landed = now;
            }
        }
        // Rising at 10 and falling back takes 2 * 10 / 9.81, about 2.04 s, whatever the distance.
        // Only the horizontal speed differs: about 4.9 for 10 m and 17.2 for 35 m.
        EXPECT_NEAR(flight, 2 * 10 / 9.81f, 0.05f) << distance;
        EXPECT_LT(Vector3::Distance(Flat(landed), spot), 0.6f) << distance;
        PlaceBall(FarAway);
    }
}

TEST_F(Kick, KeepersKickHandsTheHumanItsReceiverAnOutfieldKickDoesNot) {
    Player* keeper = Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper, Vector3::right());
    Player* mate = Add(home, {-25, 0, 0});
    Player* other = Add(home, {-25, 0, 10});
    Begin();
    home->SetControlForPlayer(keeper);
    kicker = keeper;
    KickNow(ShotTypes::Pass, mate);
    EXPECT_EQ(mate->ControlType, ControlTypes::Player);
    EXPECT_EQ(keeper->ControlType, ControlTypes::AI);
    // Index 1 is the mate, the second player added to the home side after the keeper.
    EXPECT_EQ(home->InControlPlayer, 1);

    kicker = mate;
    KickNow(ShotTypes::Pass, other);
    EXPECT_EQ(mate->ControlType, ControlTypes::Player) << "an outfield pass keeps the human on the passer";
    EXPECT_EQ(other->ControlType, ControlTypes::AI);
}

TEST_F(Kick, AnyKickRestartsPlayAndAVoidKickDoesNothing) {
    Begin();
    for (GameStates restart : {GameStates::OutThrow, GameStates::CornerKick, GameStates::ReadyToStart}) {
        game->GameState = restart;
        KickNow(ShotTypes::Cross);
        EXPECT_EQ(game->GameState, GameStates::Play);
        EXPECT_EQ(ball->LastPlayer, kicker);
        EXPECT_EQ(away->LastBallPlayer, kicker);
        EXPECT_EQ(ball->Owner, nullptr);
        EXPECT_FALSE(kicker->OwnBall);
        EXPECT_FALSE(ball->Body()->isKinematic());
    }

    // Lost the ball before the scheduled kick: no sound, no restart, no change to the ball.
    game->GameState = GameStates::OutThrow;
    PlaceBall(FarAway);
    const size_t played = sounds->Played().size();
    kicker->ShotType = ShotTypes::Pass;
    kicker->KickBall();
    EXPECT_EQ(game->GameState, GameStates::OutThrow);
    EXPECT_EQ(sounds->Played().size(), played);
    // The pending kick type stays as it was set, so a void kick leaves the kicker's order alone as
    // well.
    EXPECT_EQ(kicker->ShotType, ShotTypes::Pass);
}

// The spins asked for are top-spin for passes and lobs and back-spin for shots; the body's cap
// decides how fast the ball really turns.
TEST_F(Kick, SpinAxisAndCap) {
    Begin();
    // Read from the body instead of written as a number, so the test holds for whatever cap is
    // set. With a cap of 50, say, the lob asking for 186 should turn at 50 and the pass at its own
    // 20.
    const float cap = ball->Body()->maxAngularVelocity();
    Player* receiver = Add(away, {0, 0, 15});
    Step(1);
    struct Case {
        ShotTypes type;
        Player* to;
        float requested;
        Vector3 axis;
    };
    const Case cases[] = {
        {ShotTypes::Pass, receiver, 20, Vector3::right()},
        {ShotTypes::Cross, receiver, 15, Vector3::right()},
        {ShotTypes::Cross, nullptr, 186, Vector3::right()},
        {ShotTypes::Shot, nullptr, 10, Vector3::left()},
    };
    for (const Case& c : cases) {
        kicker->ShotTarget = Vector3(0, 0, 100);
        kicker->ShotDirection = Vector3::forward();
        KickNow(c.type, c.to);
        const Vector3 spin = ball->Body()->angularVelocity();
        EXPECT_NEAR(spin.magnitude(), std::fmin(c.requested, cap), 1e-3f) << int(c.type);
        EXPECT_LT(Vector3::Angle(spin, c.axis), 0.1f) << int(c.type);
        engine::Time::timeScale = 1;
        // The expected axes assume a kick along +z, where top-spin turns about the right axis and
        // back-spin about the left, so each case starts with that facing.
        kicker->transform()->SetForward(Vector3::forward());
    }
}

}  // namespace
}  // namespace FootballTest
