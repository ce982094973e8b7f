// The Orvanta League: group matches, the last-16 draw, knockout results and the elimination.
#include <gtest/gtest.h>

#include "competitions/LeagueFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace {

// Drives the Orvanta League rules directly on the fixture's league_, without a stadium. Choose
// starts a run for a club, and Play reports a score and moves on to the next stage and opponent;
// the tests then read the level, the bracket and the next pairing. To reach the knockout rounds
// quickly, tests set the level to 2, the last group match, and play once. The main menu is
// replaced by a marker object and the elimination screen by a counter.
class OrvantaLeagueTest : public LeagueFixture {
protected:
    OrvantaLeagueTest() {
        engine::SceneManager::Register("MainMenu", [] { engine::GameObject::Create("main menu built"); });
        league_.ShowEliminationScreen = [this] { ++eliminationScreens_; };
    }
    // Removes the marker object, which would otherwise make MainMenuRequested answer true in the
    // next test.
    ~OrvantaLeagueTest() override { engine::World::Reset(); }

    void Choose(int club) {
        league_.OrvantaLeague_PlayerTeamID = club;
        league_.CreateOrvantaLeague();
        league_.CalculateNextMatch_OrvantaLeague();
        league_.HaveSavedOrvantaLeague = true;
    }

    // As the match-result routing does after a match that the human did not lose.
    void Play(int human, int opponent) {
        league_.HandleMatchEnd_OrvantaLeague({human, opponent});
        // A defeat ends the step here: the elimination has already advanced and stored the new
        // stage, so calculating it again would be wrong.
        if (league_.OrvantaLeague_Eliminated) return;
        league_.CalculateNextLevel_OrvantaLeague();
        league_.CalculateNextMatch_OrvantaLeague();
    }

    // Carries out a scene load that is waiting, then looks for the marker the stub scene creates.
    // The marker stays until the scene objects are destroyed, so a test that asks twice has to
    // clear it in between.
    bool MainMenuRequested() {
        engine::SceneManager::ProcessPending();
        return engine::GameObject::Find("main menu built") != nullptr;
    }

    int eliminationScreens_ = 0;
};

}  // namespace

TEST_F(OrvantaLeagueTest, GroupOpponentsAreMetInIdOrderAndPointsCountWinsAndDraws) {
    Choose(21);
    // Club 21 belongs to the group of IDs 20 to 23 and skips itself.
    const int expected[] = {20, 22, 23};
    const std::array<int, 2> results[] = {{3, 0}, {1, 1}, {0, 2}};
    for (int matchday = 0; matchday < 3; ++matchday) {
        EXPECT_EQ(league_.OrvantaLeague_TeamID1, 21);
        EXPECT_EQ(league_.OrvantaLeague_TeamID2, expected[matchday]) << "matchday " << matchday;
        Play(results[matchday][0], results[matchday][1]);
    }
    // Two points for the 3:0 win, one for the 1:1 draw and none for the 0:2 defeat.
    EXPECT_EQ(league_.OrvantaLeague_PlayerTeamScore, 3);
    EXPECT_EQ(league_.OrvantaLeague_Level, 3);
    EXPECT_FALSE(league_.OrvantaLeague_Eliminated) << "a group defeat does not eliminate";
}

TEST_F(OrvantaLeagueTest, GroupIsTakenFromTheClubsGroupNumber) {
    // Group g starts at ID 12 + 4g, so group 3 starts at 24. With its usual group 2 the club would
    // meet 20 first.
    catalogue_.m_Teams[21].GroupNum = 3;  // IDs 24..27
    Choose(21);
    EXPECT_EQ(league_.OrvantaLeague_TeamID2, 24);
}

TEST_F(OrvantaLeagueTest, HumanMeetsTheRunnerUpOfTheNeighbouringGroupInTheLastSixteen) {
    struct Case {
        int club;
        int entry;  // first(2) is tie 4's away entry, first(6) tie 6's away entry
        int opponentLow;
    };
    // Club 21 is in group 2 and must meet a club of group 1, IDs 16 to 19. Club 37 is in group 6
    // and must meet one of group 5, IDs 32 to 35. The opponent is checked as a range because the
    // runner-up is not fixed.
    for (const Case& c : {Case{21, 9, 16}, Case{37, 13, 32}}) {
        Choose(c.club);
        league_.OrvantaLeague_Level = 2;
        Play(2, 0);
        EXPECT_EQ(league_.OrvantaLeague_Teams1[c.entry], c.club);
        // The two entries of a tie differ only in the lowest bit, so entry ^ 1 is the other side:
        // 9 gives 8 and 13 gives 12.
        EXPECT_EQ(league_.OrvantaLeague_TeamID2, league_.OrvantaLeague_Teams1[c.entry ^ 1]);
        EXPECT_GE(league_.OrvantaLeague_TeamID2, c.opponentLow) << c.club;
        EXPECT_LT(league_.OrvantaLeague_TeamID2, c.opponentLow + 4) << c.club;
    }
}

TEST_F(OrvantaLeagueTest, KnockoutDrawAdvancesTheHumanAndReturnsToTheMainMenu) {
    Choose(21);
    league_.OrvantaLeague_Level = 2;
    Play(1, 0);
    // Cleared so that the check below proves that the knockout match sets it.
    storage_.PlayedCupMatch = false;
    Play(1, 1);
    EXPECT_FALSE(league_.OrvantaLeague_Eliminated);
    EXPECT_EQ(league_.OrvantaLeague_Level, 4);
    // Entry 9 of the last sixteen belongs to tie 9 / 2 = 4, whose winner takes entry 4 of the next
    // round and meets entry 5.
    EXPECT_EQ(league_.OrvantaLeague_Teams2[4], 21) << "the winner of last-16 tie 4";
    EXPECT_EQ(league_.OrvantaLeague_TeamID2, league_.OrvantaLeague_Teams2[5]);
    EXPECT_TRUE(storage_.PlayedCupMatch);
    EXPECT_TRUE(MainMenuRequested());
    EXPECT_EQ(eliminationScreens_, 0);
}

TEST_F(OrvantaLeagueTest, KnockoutDefeatEliminatesAdvancesAndStoresTheNewStage) {
    Choose(37);
    league_.OrvantaLeague_Level = 2;
    Play(1, 0);
    // The group match before has already asked for the main menu. That request is used up and its
    // marker destroyed, so the later check speaks for the defeat alone.
    ASSERT_TRUE(MainMenuRequested());
    engine::World::DestroySceneObjects();
    Play(1, 2);
    EXPECT_TRUE(league_.OrvantaLeague_Eliminated);
    EXPECT_EQ(league_.OrvantaLeague_Level, 4);
    EXPECT_EQ(eliminationScreens_, 1);
    EXPECT_TRUE(storage_.PlayedCupMatch);
    EXPECT_FALSE(MainMenuRequested()) << "the elimination screen stays until its exit";
    EXPECT_TRUE(league_.HaveSavedOrvantaLeague) << "an elimination does not close the competition";

    prefs_.Reopen();
    // A new object on the reopened store can know only what was saved. The stage and the bracket
    // come back, but the elimination flag does not.
    LeagueControl reloaded;
    reloaded.LoadData();
    EXPECT_EQ(reloaded.OrvantaLeague_Level, 4);
    EXPECT_EQ(reloaded.OrvantaLeague_Teams2, league_.OrvantaLeague_Teams2);
    EXPECT_FALSE(reloaded.OrvantaLeague_Eliminated);
}

TEST_F(OrvantaLeagueTest, FinalWonEndsTheCompetitionAndLeavesTheNextMatchAlone) {
    Choose(16);
    league_.OrvantaLeague_Level = 2;
    // Five wins cover the last group match and the four knockout rounds, taking the level from 2
    // to 7.
    for (int match = 0; match < 5; ++match) Play(2, 1);
    EXPECT_EQ(league_.OrvantaLeague_Level, 7);
    EXPECT_EQ(league_.OrvantaLeague_Teams4[0], 16);
    // With the competition over there is no further tie to look up, so the call must leave both
    // team IDs as they were.
    const int opponent = league_.OrvantaLeague_TeamID2;
    league_.CalculateNextMatch_OrvantaLeague();
    EXPECT_EQ(league_.OrvantaLeague_TeamID2, opponent);
    EXPECT_EQ(league_.OrvantaLeague_TeamID1, 16);
}

TEST_F(OrvantaLeagueTest, ClubOutsideTheBracketGroupsHasNoKnockoutOpponent) {
    Choose(45);  // group 8
    EXPECT_EQ(league_.OrvantaLeague_TeamID2, 44);
    league_.OrvantaLeague_Level = 2;
    Play(0, 0);
    // -1 stands for no opponent: group 8 has no place in the bracket, so the club is not found
    // there.
    EXPECT_EQ(league_.OrvantaLeague_TeamID2, -1);
}
