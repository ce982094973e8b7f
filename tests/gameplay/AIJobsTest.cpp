// AI jobs and the human control on the small pitch: the keeper's dive, the carrier's shot, the
// chaser's target, the human's landing assist, kick priority, set-piece button and aim, and
// play going on after a keeper's kick.
#include "FootballFixture.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "gameplay/MatchTrace.h"
#include "support/ScratchDir.h"

namespace FootballTest {
namespace {

class KeeperDive : public Pitch {};

TEST_F(KeeperDive, DivesAtAShotFasterThanTwentyAndRunsAtASlowerBall) {
    struct Case {
        Vector3 velocity;
        bool dives;
        float crossingZ;  // where he dives to, clamped to the goal mouth
    };
    const Case cases[] = {
        {{25, 0, 1}, true, 3.56f},
        {{24, 0, 13}, true, 6.0f},  // crosses 9 wide: held to 6
        {{19, 0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Player* keeper = Add(away, {49, 0, 0}, PlayerRoles::GoalKeeper, {-1, 0, 0});
        Add(away, {30, 0, 20});
        Add(home, {-20, 0, 0});
        Begin();
        home->Attack = true;
        keeper->AIControl->SetEnabled(true);
        keeper->AIControl->StartJob(Jobs::GoalKeepDefence, 2);
        PlaceBall({36, BallRadius, 3}, c.velocity);
        Step(3);
        const bool dived = keeper->PlayerState == PlayerStates::GKDiveLeft ||
                           keeper->PlayerState == PlayerStates::GKDiveRight;
        EXPECT_EQ(dived, c.dives) << "speed " << c.velocity.magnitude();
        if (c.dives) {
            EXPECT_EQ(keeper->PlayerState, PlayerStates::GKDiveRight) << "facing -x, the crossing lies on his right";
            EXPECT_NEAR(keeper->MoveTarget.z, c.crossingZ, 0.1f);
            EXPECT_NEAR(keeper->MoveTarget.x, 50, 1e-3f);
        } else {
            EXPECT_EQ(keeper->PlayerState, PlayerStates::Run);
            EXPECT_NEAR(keeper->MoveTarget.x, ball->transform()->position().x, 0.5f) << "runs at the ball";
        }
        TearDown();
    }
}

class AICarrier : public Pitch {};

TEST_F(AICarrier, ACarrierWithinTwentyOfGoalShootsAtTheGoalMouth) {
    Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
    Player* striker = Add(home, {32, 0, 2}, PlayerRoles::Attacker, {1, 0, 0});
    Add(away, {48, 0, 0}, PlayerRoles::GoalKeeper);
    home->ControlType = ControlTypes::AI;
    Begin();
    PassCatchDelay();
    GiveBall(striker);
    striker->AIControl->SetEnabled(true);
    striker->AIControl->StartJob(Jobs::AttackTowardsGoal, 2);
    striker->MoveTarget = away->GoalCenter;
    Step(1);
    EXPECT_EQ(striker->AIControl->Job, Jobs::Shoot);
    StepFor(0.3f);
    EXPECT_FALSE(striker->OwnBall) << "the shot left his foot";
    const Vector3 v = ball->Body()->velocity();
    EXPECT_GT(v.x, 25) << "toward the goal at +x";
    // Aimed within 4 of the goal's centre: where the flight line meets x = 50.
    const Vector3 b = ball->transform()->position();
    const float zAtGoal = b.z + v.z * (50 - b.x) / v.x;
    EXPECT_LE(std::fabs(zAtGoal), 4.5f);
}

class AIChaser : public Pitch {};

TEST_F(AIChaser, RunsOneShortOfARetreatingBallAndAcrossTheLineOfAnApproachingOne) {
    Player* chaser = Add(away, {0, 0, 0}, PlayerRoles::Center);
    Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
    Begin();
    chaser->AIControl->SetEnabled(true);
    chaser->AIControl->StartJob(Jobs::ChaseBall, 2);
    PlaceBall({10, BallRadius, 0}, {3, 0, 0});  // rolling away along +x
    Step(1);
    EXPECT_LT(chaser->MoveTarget.x, ball->LandPosition.x);
    EXPECT_NEAR(Vector3::Distance(chaser->MoveTarget, ball->LandPosition), 1, 0.05f);

    PlaceBall({10, BallRadius, 10}, {0, 0, -5});  // rolling toward the line z = 0 in front of him
    ball->Body()->SetAngularVelocity(Vector3::zero());
    StepFor(0.2f);
    EXPECT_NEAR(chaser->MoveTarget.x, 10, 0.05f) << "the foot of the perpendicular onto its path";
    EXPECT_NEAR(chaser->MoveTarget.z, chaser->transform()->position().z, 0.5f);
}

class HumanControl : public Pitch {
protected:
    Player* human = nullptr;
    void SetUpHuman(Vector3 at, Vector3 facing = {1, 0, 0}) {
        Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
        human = Add(home, at, PlayerRoles::Center, facing);
        Add(away, {45, 0, 0}, PlayerRoles::GoalKeeper, {-1, 0, 0});
        Begin();
        home->SetControlForPlayer(human);
    }
    void Buttons(std::initializer_list<int> pressed, std::initializer_list<int> held = {}) {
        input->ButtonPressed.fill(false);
        input->ButtonDown.fill(false);
        for (int b : pressed) input->ButtonPressed[size_t(b)] = input->ButtonDown[size_t(b)] = true;
        for (int b : held) input->ButtonDown[size_t(b)] = true;
    }
};

TEST_F(HumanControl, TheLandingAssistOverridesTheStickOnlyBetweenOneAndThree) {
    struct Case {
        float ballDistance;
        bool assisted;
    };
    for (const Case c : {Case{2.0f, true}, Case{0.9f, false}, Case{3.1f, false}}) {
        SetUp();
        SetUpHuman({0, 0, 0});
        input->MoveDirection = {0, 0, -1};  // stick away from the ball
        PlaceBall({0, BallRadius, c.ballDistance});
        ball->Body()->SetKinematic(true);  // stays put; its landing point is under it
        Step(1);
        if (c.assisted)
            EXPECT_GT(human->MoveDirection.z, 0.9f) << c.ballDistance;
        else
            EXPECT_LT(human->MoveDirection.z, -0.9f) << c.ballDistance;
        TearDown();
    }
}

TEST_F(HumanControl, PassWinsOverShotAndTheSetPieceTakerOnlyPasses) {
    SetUpHuman({0, 0, 0});
    PassCatchDelay();
    GiveBall(human);
    Buttons({0, 1});
    Step(1);
    EXPECT_EQ(human->PlayerState, PlayerStates::Pass);

    SetUp();
    SetUpHuman({0, 0, 0});
    GiveBall(human);
    game->GameState = GameStates::ReadyToStart;
    input->MoveDirection = {1, 0, 0};
    Buttons({1, 3, 4});
    Step(3);
    EXPECT_EQ(human->PlayerState, PlayerStates::Idle) << "only button 0 acts; the stick does nothing";
    EXPECT_LT(human->transform()->position().magnitude(), 0.05f);
    Buttons({0});
    Step(1);
    EXPECT_EQ(human->PlayerState, PlayerStates::Pass);
    EXPECT_EQ(human->ShotType, ShotTypes::Pass);
}

TEST_F(HumanControl, ShootingRequestedBeforeReachingALooseBallIsTakenOnArrival) {
    SetUpHuman({0, 0, 0});
    home->Attack = true;  // after his own team's pass: button 1 does not also tackle
    PassCatchDelay();
    PlaceBall({0, BallRadius, 6});
    ball->Body()->SetKinematic(true);
    Buttons({1});
    Step(1);
    EXPECT_TRUE(human->Command_DelayedShot);
    Buttons({});
    ball->Body()->SetKinematic(false);
    PlaceBallAtFeet(human);
    Step(2);  // taken in the first frame, kicked from the second
    EXPECT_EQ(human->PlayerState, PlayerStates::Shoot);
}

TEST_F(HumanControl, TheAimSlidesAlongTheGoalMouthAndFacingBackAimsAtTheCentre) {
    struct Case {
        Vector3 at;
        Vector3 facing;
        float aimZ;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 0},
        {{0, 0, 0}, {1, 0, 0.1f}, 0.6f * 5.0f},  // meets the goal line 5 to the side
        {{0, 0, 0}, {1, 0, 1}, 6},                 // 50 to the side: held to 6
        {{0, 0, 10}, {-1, 0, 0}, 0},               // facing his own goal
    };
    for (const Case& c : cases) {
        SetUp();
        SetUpHuman(c.at, c.facing);
        PlaceBall(c.at + Vector3(0, BallRadius, 0));
        ball->Body()->SetKinematic(true);
        Step(1);
        EXPECT_NEAR(human->ShotTarget.x, 50, 1e-3f);
        EXPECT_NEAR(human->ShotTarget.z, c.aimZ, 0.02f) << c.facing.z;
        EXPECT_EQ(human->ShotDirection, human->ShotTarget - ball->transform()->position());
        TearDown();
    }
}

TEST_F(HumanControl, HoldingShotWhileDefendingTacklesAndWhileAttackingDoesNot) {
    SetUpHuman({0, 0, 0});
    Player* opponent = Add(away, {0, 0, 4}, PlayerRoles::Center, {0, 0, -1});
    opponent->Start();
    PassCatchDelay();
    GiveBall(opponent);
    Buttons({}, {1});
    Step(1);
    EXPECT_EQ(human->PlayerState, PlayerStates::Tackle);

    SetUp();
    SetUpHuman({0, 0, 0});
    PassCatchDelay();
    home->Attack = true;
    PlaceBall({0, BallRadius, 4});
    ball->Body()->SetKinematic(true);
    Buttons({}, {1});
    Step(3);
    EXPECT_EQ(human->PlayerState, PlayerStates::Idle);
}

}  // namespace
}  // namespace FootballTest

namespace FootballTest {
namespace {

class FrozenPlay : public Pitch {};

// The recorded freeze: a keeper picks the ball up outside his area and kicks it straight ahead
// with nobody to receive it, while his team-mates push forward and the opponents fall back.
TEST_F(FrozenPlay, AfterAKeepersKickFromOutsideHisAreaEachTeamChasesTheBall) {
    ScratchDir scratch;
    std::string error;
    ASSERT_TRUE(MatchTrace::Open(scratch.File("trace.jsonl"), true, error)) << error;
    Player* keeper = Add(home, {-38, 0, 0}, PlayerRoles::GoalKeeper, {1, 0, 0});
    Add(home, {-10, 0, 12}, PlayerRoles::Center);
    Add(home, {5, 0, -12}, PlayerRoles::Attacker);
    Add(away, {45, 0, 0}, PlayerRoles::GoalKeeper, {-1, 0, 0});
    Add(away, {10, 0, 5}, PlayerRoles::Center);
    Add(away, {-15, 0, -8}, PlayerRoles::Attacker);
    home->ControlType = ControlTypes::AI;
    Begin();
    PassCatchDelay();
    PlaceBallAtFeet(keeper);  // loose at his feet: he picks it up 12 from his goal
    for (Player* p : game->AllPlayers) p->AIControl->SetEnabled(true);
    StepFor(1.5f);
    MatchTrace::Close();
    ASSERT_FALSE(keeper->OwnBall) << "he kicked it";

    // After the kick each side has someone after the ball.
    std::ifstream file(scratch.File("trace.jsonl"));
    std::string text;
    bool kicked = false;
    std::set<int> chasingTeams;
    while (std::getline(file, text)) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (line["event"] == "cross" && line["by"]["slot"] == 0) kicked = true;
        if (kicked && line["event"] == "footballer_job" && line["to"] == "ChaseBall")
            chasingTeams.insert(line["player"]["team"].get<int>());
    }
    EXPECT_TRUE(kicked) << "a cross with no receiver, straight ahead";
    EXPECT_EQ(chasingTeams, (std::set<int>{1, 2}));
    for (Player* p : game->AllPlayers)
        EXPECT_NE(p->AIControl->Job, Jobs::PushForward) << p->PlayerName << ": his keeper no longer holds the ball";
}

}  // namespace
}  // namespace FootballTest

namespace FootballTest {
namespace {

class ParriedShot : public Pitch {};

// A shot the keeper has parried pops up slowly over the chasers. It must come down to them, not
// hop from head to head out of reach.
TEST_F(ParriedShot, ASlowBallOverTheChasersHeadsComesDownAndIsTaken) {
    Add(home, {-45, 0, 0}, PlayerRoles::GoalKeeper);
    Player* chaser = Add(home, {30, 0, 0.3f}, PlayerRoles::Attacker, {1, 0, 0});
    Add(away, {49, 0, 0}, PlayerRoles::GoalKeeper, {-1, 0, 0});
    Player* defender = Add(away, {31, 0, -0.3f}, PlayerRoles::Defender, {-1, 0, 0});
    home->ControlType = ControlTypes::AI;
    Begin();
    PassCatchDelay();
    for (Player* p : {chaser, defender}) {
        p->AIControl->SetEnabled(true);
        p->AIControl->StartJob(Jobs::ChaseBall, 2);
    }
    PlaceBall({30.5f, 2.6f, 0}, {-0.3f, 1.5f, 0.2f});  // dropping onto their heads
    float highFor = 0;
    for (int frame = 0; frame < 4 * 60 && !ball->Owner; ++frame) {
        Step(1);
        if (ball->transform()->position().y > 1.2f) highFor += Frame;
    }
    EXPECT_NE(ball->Owner, nullptr) << "taken within 4 s";
    EXPECT_LT(highFor, 1.5f) << "seconds above their reach";
}

}  // namespace
}  // namespace FootballTest
