// Shots at a goalkeeper in a real stadium: the ball, the goal frame and the keeper's reach as the
// scene builds them, the keeper's dive as the game plays it.
#include <string>

#include "gameplay/AIPlayerControl.h"
#include "gameplay/MatchStats.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

class Goalkeeping : public StadiumMatch {
protected:
    // Team 1's centre-forward with the ball, `range` in front of the goal Team 2 keeps and `wide`
    // to the side of its centre line; Team 2's keeper on his spot in the middle, a step off the
    // line; everybody else frozen far away on a touch line.
    void SetUpShot(float range, float wide) {
        Load();
        SkipIntro();
        StartSettledPlay();
        striker = match->Team1->Players[9];
        keeper = match->Team2->Players[0];
        int parked = 0;
        for (Player* p : match->AllPlayers) {
            if (p == keeper) continue;
            p->ControlType = ControlTypes::None;
            p->transform()->SetPosition({-size.x + 3.0f * float(parked++), 0, -size.z + 1});
        }
        const Vector3 goal = match->Team2->GoalCenter;
        striker->transform()->SetPosition({goal.x - range, 0, wide});
        striker->transform()->SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
        match->GiveBallToPlayer(striker);
        ball->Attach(striker);
        keeper->transform()->SetPosition({goal.x - 1, 0, 0});
        keeper->AIControl->StartJob(Jobs::None, 0);
        Step(2);  // the keeper picks his job; the ball sits at the striker's foot
        ASSERT_EQ(keeper->AIControl->Job, Jobs::GoalKeepDefence);
    }

    // Kicks the shot and reports how it ended: "goal", "kept out" or "missed".
    std::string Shoot() {
        striker->KickBall();
        bool touched = false;
        for (int frame = 0; frame < 240; ++frame) {
            Step(1);
            touched = touched || ball->LastPlayer == keeper;
            if (match->GameState == GameStates::Goal) return "goal";
            if (match->GameState != GameStates::Play) break;
        }
        return touched ? "kept out" : "missed";
    }

    Player* striker = nullptr;
    Player* keeper = nullptr;
};

// The computer's shot: every one leaves at the 30 m/s floor rising at 8 m/s, so only its range
// and direction differ. The keeper gets to where it crosses the line and reaches it.
TEST_F(Goalkeeping, TheComputersShotIsKeptOutByAKeeperWhoGetsUnderIt) {
    struct Case {
        float range, wide, aimZ;
    };
    for (Case c : {Case{19.3f, 0, 0}, Case{19.3f, 0, 4}, Case{14, 10, -4}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.range << " out, " << c.wide << " wide, at " << c.aimZ);
        SetUp();
        SetUpShot(c.range, c.wide);
        const Vector3 goal = match->Team2->GoalCenter;
        striker->ShotType = ShotTypes::Shot;
        striker->ShotDirection = Vector3(goal.x, 1.5f, c.aimZ) - ball->transform()->position();
        const int saves = MatchStats::Get(MatchEvent::Save);
        EXPECT_EQ(Shoot(), "kept out");
        EXPECT_EQ(MatchStats::Get(MatchEvent::Save), saves + 1) << "one save, however often he touches it";
        TearDown();
    }
}

// The human aims with his facing, up to 6 either side of the centre: placed well away from the
// keeper, from close enough that he cannot get across in time, the shot goes in under the bar.
TEST_F(Goalkeeping, AHumanShotPlacedAwayFromTheKeeperBeatsHim) {
    for (float side : {+1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        SetUp();
        SetUpShot(12, 0);
        const Vector3 goal = match->Team2->GoalCenter;
        striker->ControlType = ControlTypes::Player;
        striker->ShotType = ShotTypes::Shot;
        striker->ShotTarget = Vector3(goal.x, 1.5f, side * 6);
        const int saves = MatchStats::Get(MatchEvent::Save);
        EXPECT_EQ(Shoot(), "goal");
        EXPECT_EQ(MatchStats::Get(MatchEvent::Save), saves);
        TearDown();
    }
}

}  // namespace
}  // namespace StadiumTest
