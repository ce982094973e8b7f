// Receiver choice and ball-path geometry, against placed footballers and a placed ball.
#include <cmath>

#include "FootballFixture.h"
#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"

namespace FootballTest {
namespace {

// A point `distance` away from the origin, `degrees` off +z toward +x, on the grass.
Vector3 Bearing(float degrees, float distance) {
    // Sine feeds x and cosine feeds z because the angle starts at +z: Bearing(90, 3) is (3, 0, 0)
    // up to rounding, and negative degrees land on the -x side.
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {distance * std::sin(r), 0, distance * std::cos(r)};
}

// The keeper takes slot 0 and `me` slot 1, so the first team-mate a test adds is slot 2. The tests
// below index home->Players by these numbers.
class PassTargets : public Pitch {
protected:
    void SetUp() override {
        Pitch::SetUp();
        Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
        me = Add(home, {0, 0, 0});
        // FindTargetPlayer leaves the old target alone while the team defends, so the receiver
        // tests need an attacking side.
        home->Attack = true;
    }
    Player* me = nullptr;
};

TEST_F(PassTargets, HumanPassGoesToTheNearestTeamMateWithinThirtyDegrees) {
    struct Mate {
        float degrees, distance;
    };
    struct Case {
        const char* what;
        std::vector<Mate> mates;  // slots 2, 3, ...
        int chosen;               // slot, -1 for none
    };
    const Case cases[] = {
        {"29 degrees beats a nearer one at 31", {{29, 20}, {31, 5}}, 2},
        {"the nearer of two inside the cone, listed second", {{10, 20}, {-20, 8}}, 3},
        {"straight ahead but 150 away", {{0, 150}, {90, 3}}, 2},
        {"nobody in front", {{100, 10}, {-45, 10}}, -1},
    };
    for (const Case& c : cases) {
        // This runs on top of the framework's own SetUp and reassigns `me`, so no player pointer
        // may be kept from one case to the next. Slots start again at 2.
        SetUp();  // a fresh pitch per case
        for (const Mate& m : c.mates) Add(home, Bearing(m.degrees, m.distance));
        me->FindTargetPlayer();
        EXPECT_FALSE(me->InCrossPosition);
        // The sign is tested before the cast, since -1 as a size_t would be a huge index.
        Player* expected = c.chosen < 0 ? nullptr : home->Players[size_t(c.chosen)];
        EXPECT_EQ(me->TargetPlayer, expected) << c.what;
        // The team's target is checked only when somebody was chosen, because an empty choice does
        // not clear it.
        if (expected) EXPECT_EQ(home->m_TargetPlayer, expected) << c.what;
    }
}

TEST_F(PassTargets, KeeperIsNeverAReceiverAndADefendingTeamKeepsItsTarget) {
    // Straight ahead and 5 away, the keeper would win on both angle and distance if he counted.
    // The mate at 40 degrees is outside the cone, so nobody is left.
    home->Players[0]->transform()->SetPosition({0, 0, 5});
    Player* mate = Add(home, Bearing(40, 10));
    me->FindTargetPlayer();
    EXPECT_EQ(me->TargetPlayer, nullptr);
    EXPECT_EQ(home->m_TargetPlayer, nullptr) << "an empty choice leaves the team's target alone";

    me->TargetPlayer = mate;
    home->Attack = false;
    me->transform()->SetForward(Bearing(40, 1));
    me->FindTargetPlayer();
    EXPECT_EQ(me->TargetPlayer, mate) << "not recomputed while the team defends";
}

TEST_F(PassTargets, CrossingZoneChoosesTheMateNearestTheOpponentsGoalWithinAHundred) {
    // The zone: |z| >= 18 and within 40 of the goal line he attacks, x = +50.
    me->transform()->SetPosition({20, 0, -25});
    me->transform()->SetForward(Vector3::back());  // facing away from everyone
    // Distances count from the goal at (50, 0, 0), not from the passer: about 100.1, 14.1 and 6.7
    // for these three.
    Player* far = Add(home, {-50, 0, 5});
    Player* near = Add(home, {40, 0, 10});
    Player* nearer = Add(home, {44, 0, -3});
    me->FindTargetPlayer();
    EXPECT_TRUE(me->InCrossPosition);
    EXPECT_EQ(me->TargetPlayer, nearer);

    nearer->transform()->SetPosition({-49, 0, 0});  // 99 from the goal at x = +50
    near->transform()->SetPosition({-51, 0, 0});    // 101
    far->transform()->SetPosition({-60, 0, 0});
    me->FindTargetPlayer();
    EXPECT_EQ(me->TargetPlayer, nearer);
    nearer->transform()->SetPosition({-51, 0, 1});
    me->FindTargetPlayer();
    EXPECT_EQ(me->TargetPlayer, nullptr) << "101 away is too far";

    // |z| is still 25, so only the distance to the goal line takes him out of the zone.
    me->transform()->SetPosition({5, 0, -25});  // 45 from the goal line: out of the zone
    me->FindTargetPlayer();
    EXPECT_FALSE(me->InCrossPosition);
}

TEST_F(PassTargets, AIPassIsTheFirstMateInFrontWithinTwenty) {
    // List order decides here, not distance: 80 degrees off and 19 away still beats the later mate
    // who is 5 away.
    Player* first = Add(home, Bearing(80, 19));
    Add(home, Bearing(10, 5));
    EXPECT_EQ(me->FindPlayerToPass(), first);
    first->transform()->SetPosition(Bearing(80, 20));
    EXPECT_EQ(me->FindPlayerToPass(), home->Players[3]);
    home->Players[3]->transform()->SetPosition(Bearing(90, 5));
    EXPECT_EQ(me->FindPlayerToPass(), nullptr);
}

TEST_F(PassTargets, ClosestPlayerCountsTheKeeperAndLogsWhenNobodyIsNear) {
    Player* keeper = home->Players[0];
    keeper->transform()->SetPosition({0, 0, 12});
    // The tie goes to the footballer listed first, so a later one must be strictly nearer to
    // replace him.
    Add(home, {0, 0, -12});  // as near as the keeper, listed later
    EXPECT_EQ(me->ClosestPlayer(), keeper);

    keeper->transform()->SetPosition({200, 0, 0});
    home->Players[2]->transform()->SetPosition({0, 0, -201});
    engine::Debug::Capture log;
    EXPECT_EQ(me->ClosestPlayer(), nullptr);
    EXPECT_TRUE(log.Contains("Cant Find"));
}

TEST_F(PassTargets, BallPathGeometry) {
    me->transform()->SetPosition({10, 0, 10});
    ball->transform()->SetPosition({0, 3, 0});
    ball->HorVelocity = Vector3::zero();
    EXPECT_FALSE(me->BallMovesTowardsMe());
    EXPECT_EQ(me->ClosestPointToBallPath(), Vector3(0, 0, 0));

    ball->HorVelocity = {5, 0, 0};
    EXPECT_TRUE(me->BallMovesTowardsMe());
    // The foot of the perpendicular from (10, 10) onto the x axis, given at ground level although
    // the ball is 3 up.
    EXPECT_EQ(me->ClosestPointToBallPath(), Vector3(10, 0, 0));
    ball->HorVelocity = {-5, 0, 0};
    EXPECT_FALSE(me->BallMovesTowardsMe());
    EXPECT_EQ(me->ClosestPointToBallPath(), Vector3(10, 0, 0)) << "the foot may lie behind the ball";

    // Own goal line at x = -50.
    ball->HorVelocity = {-20, 0, 10};
    // The ball needs 50 / 20 = 2.5 s to reach x = -50 and drifts 2.5 * 10 = 25 in z; its height is
    // kept. Reversing the x speed makes the time -2.5 s, hence z = -25 below.
    EXPECT_EQ(me->BallOnGoalPlanePosition(), Vector3(-50, 3, 25));
    ball->HorVelocity = {20, 0, 10};
    EXPECT_EQ(me->BallOnGoalPlanePosition(), Vector3(-50, 3, -25)) << "behind the ball too";
    ball->HorVelocity = {0, 0, 10};
    EXPECT_EQ(me->BallOnGoalPlanePosition(), Vector3(0, 3, 0)) << "along the goal line";

    EXPECT_FLOAT_EQ(me->HDistanceToPosition({13, 7, 14}), 5);
}

TEST_F(PassTargets, OpponentsInPathAndInFront) {
    me->MoveTarget = {0, 0, 30};
    Player* far = Add(away, {0, 0, 10.5f});
    EXPECT_EQ(me->IsOpponentInPath(), nullptr) << "10.5 away, straight ahead";
    // 19 degrees off the line to MoveTarget blocks the path and 21 does not, while `far` stays out
    // by distance.
    Player* blocker = Add(away, Bearing(19, 9));
    EXPECT_EQ(me->IsOpponentInPath(), blocker);
    blocker->transform()->SetPosition(Bearing(21, 9));
    EXPECT_EQ(me->IsOpponentInPath(), nullptr);
    me->MoveTarget = me->transform()->position();
    EXPECT_EQ(me->IsOpponentInPath(), blocker) << "no path: any opponent within 10 counts";

    // Being in front is judged from his facing, with a wider angle and shorter reach than the
    // path: just under 50 degrees and 7 away. The blocker, still 9 away, does not compete.
    far->transform()->SetPosition(Bearing(49.9f, 6.9f));
    EXPECT_EQ(me->IsOpponentInFront(), far);
    far->transform()->SetPosition(Bearing(51, 6));
    blocker->transform()->SetPosition(Bearing(0, 7.1f));
    EXPECT_EQ(me->IsOpponentInFront(), nullptr);
}

TEST_F(PassTargets, TakingTheBallResetsEveryBrainOfBothTeams) {
    Add(away, {30, 0, 0});
    Add(away, {30, 0, 10});
    Begin();
    // A job and a delay that both differ from the expected ones, so the reset has to change each
    // of them.
    for (Player* p : game->AllPlayers) p->AIControl->StartJob(Jobs::FallBack, 2);
    me->ResetPlayersJob();
    for (Player* p : game->AllPlayers) {
        EXPECT_EQ(p->AIControl->Job, Jobs::WaitForPass) << p->PlayerName;
        EXPECT_FLOAT_EQ(p->AIControl->JobDelay, 0);
    }
}

}  // namespace
}  // namespace FootballTest
