// The human's control: one footballer at a time, following the ball or switched by button 0.
#include <algorithm>

#include "FootballFixture.h"

namespace FootballTest {
namespace {

// Checks which home footballer the human steers as the ball is held, loose or out of play, and
// when button 0 is pressed. The fixture lines everyone up along z, so distances to the ball can be
// read straight off the coordinates. Tests place or give the ball, step the game so the ranking
// and control are updated, then read the steered footballer through `Human`. `PressSwitch` also
// checks that exactly one home footballer is under human control.
class TeamControlSwitch : public Pitch {
protected:
    void SetUp() override {
        Pitch::SetUp();
        // The carrier holds the ball at z = 19.2; the keeper is nearest of all, and never ranked.
        keeper = Add(home, {0, 0, 21.5f}, PlayerRoles::GoalKeeper);
        // From the ball at 19.2 these are 20.8, 5.8, 15.8 and 7.8 away, so slot 2 is nearest and
        // slot 4 second.
        for (float z : {40.0f, 25.0f, 35.0f, 27.0f}) Add(home, {0, 0, z});  // slots 1-4
        // Subtracting the bone offset puts the held ball, not the carrier's own position, at z =
        // 19.2.
        carrier = Add(away, {0, 0, 19.2f - BallBoneOffset(PlayerRoles::Center).z});
    }

    int HumanCount() const {
        return int(std::count_if(home->Players.begin(), home->Players.end(),
                                 [](Player* p) { return p->ControlType == ControlTypes::Player; }));
    }
    Player* Human() const { return home->Players[size_t(home->InControlPlayer)]; }
    void PressSwitch() {
        // The button is down for a single step, so one call is one press.
        input->ButtonPressed[0] = true;
        Step(1);
        input->ButtonPressed[0] = false;
        EXPECT_EQ(HumanCount(), 1);
        EXPECT_EQ(Human()->ControlType, ControlTypes::Player);
    }

    Player* keeper = nullptr;
    Player* carrier = nullptr;
};

TEST_F(TeamControlSwitch, ButtonTogglesBetweenTheTwoNearestTheLandingPointWhileDefending) {
    Begin();
    GiveBall(carrier);
    Step(1);
    // The presses below depend on this ranking, hence the asserts: control should go from slot 3
    // to 2, then 4, then 2 again.
    ASSERT_EQ(home->ClosestPlayersToBall[0], home->Players[2]);
    ASSERT_EQ(home->ClosestPlayersToBall[1], home->Players[4]);
    home->SetControlForPlayer(home->Players[3]);
    ASSERT_EQ(HumanCount(), 1);

    PressSwitch();
    EXPECT_EQ(Human(), home->Players[2]) << "from outside the pair to the nearest";
    PressSwitch();
    EXPECT_EQ(Human(), home->Players[4]) << "from the nearest to the second";
    PressSwitch();
    EXPECT_EQ(Human(), home->Players[2]);
    Step(5);
    EXPECT_EQ(Human(), home->Players[2]) << "no press, no change while the opponents hold the ball";
    EXPECT_EQ(keeper->ControlType, ControlTypes::AI);
}

TEST_F(TeamControlSwitch, ButtonDoesNothingWhileTheTeamHasTheBall) {
    Begin();
    Player* holder = home->Players[1];
    GiveBall(holder);
    Step(1);
    EXPECT_EQ(Human(), holder) << "the holder takes the human's control";
    PressSwitch();
    EXPECT_EQ(Human(), holder);
}

TEST_F(TeamControlSwitch, SlotOneNearestFillsBothEntriesAndKeepsControl) {
    // Now 2.8 from the ball, slot 1 overtakes slot 2 at 5.8.
    home->Players[1]->transform()->SetPosition({0, 0, 22});
    Begin();
    GiveBall(carrier);
    Step(1);
    EXPECT_EQ(home->ClosestPlayersToBall[0], home->Players[1]);
    EXPECT_EQ(home->ClosestPlayersToBall[1], home->Players[1]);
    home->SetControlForPlayer(home->Players[1]);
    // Both entries name slot 1, so a press has no other footballer to move to.
    PressSwitch();
    EXPECT_EQ(Human(), home->Players[1]);
}

TEST_F(TeamControlSwitch, LooseBallControlFollowsTheNearestToTheLandingPoint) {
    // Takes the opponent far from the ball so that it stays loose.
    carrier->transform()->SetPosition({60, 0, 0});
    Begin();
    PlaceBall({0, BallRadius, 20});
    Step(1);
    EXPECT_EQ(Human(), home->Players[2]);
    // At 34 slot 3 is 1 away, and the next nearest, slot 1, is 6 away.
    PlaceBall({0, BallRadius, 34});
    Step(1);
    EXPECT_EQ(Human(), home->Players[3]);
    EXPECT_EQ(HumanCount(), 1);
    PressSwitch();
    Step(1);
    EXPECT_EQ(Human(), home->Players[3]) << "the switch has no lasting effect on a loose ball";

    game->GameState = GameStates::OutThrow;
    // Slots 2 and 4 are each 1 away and slot 3 is 9 away, so control would move if this were open
    // play.
    PlaceBall({0, BallRadius, 26});
    Step(1);
    EXPECT_EQ(Human(), home->Players[3]) << "only in open play";
}

TEST_F(TeamControlSwitch, ClosestToTheBallNeverTheKeeperAndOnlyWithinTwoHundred) {
    Begin();
    PlaceBall({0, BallRadius, 22});
    home->SetControlForClosestPlayer();
    EXPECT_EQ(Human(), home->Players[2]) << "the keeper at 0.5 is passed over";
    home->Players[3]->transform()->SetPosition({0, 0, 35});
    home->Players[4]->transform()->SetPosition({0, 0, 27});
    // Slots 2 and 1 are 6 and 9 away, which leaves the tie between slots 3 and 4.
    PlaceBall({0, BallRadius, 31});
    home->SetControlForClosestPlayer();
    EXPECT_EQ(Human(), home->Players[3]) << "35 and 27 are both 4 away: the earlier slot wins";

    PlaceBall({0, BallRadius, 500});
    // Slot 1 is chosen first so that an unchanged choice can be seen; at z = 40 he is the nearest,
    // yet still 460 away.
    home->SetControlForPlayer(home->Players[1]);
    home->SetControlForClosestPlayer();
    EXPECT_EQ(Human(), home->Players[1]) << "nobody within 200";

    // The computer's team only moves its marker: everyone stays AI.
    away->SetControlForPlayer(carrier);
    EXPECT_EQ(carrier->ControlType, ControlTypes::AI);
    // The carrier was the first one added to his team, so his slot is 0.
    EXPECT_EQ(away->InControlPlayer, 0);
}

TEST_F(TeamControlSwitch, CelebrationAndDejection) {
    Begin();
    Player* hero = home->Players[4];
    // The celebration takes its hero from `LastBallPlayer`, so this must be set first.
    home->LastBallPlayer = hero;
    home->SetGoalCelebrate();
    for (Player* p : home->Players) {
        if (p == hero) continue;
        EXPECT_EQ(p->AIControl->Job, Jobs::ChaseHero);
    }
    EXPECT_EQ(hero->AIControl->Job, Jobs::Idle);
    EXPECT_EQ(hero->PlayerState, PlayerStates::Celebrate);

    away->SetPlayersSad();
    EXPECT_EQ(carrier->AIControl->Job, Jobs::Idle);
    EXPECT_EQ(carrier->PlayerState, PlayerStates::Sad);
}

}  // namespace
}  // namespace FootballTest
