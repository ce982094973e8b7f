// League seasons: creation, matchday results, the simulated matches and the table order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "competitions/LeagueFixture.h"
#include "data/MatchTypes.h"
#include "platform/core/Debug.h"

using Varnel::Dorvalo::LeagueSeason;
using Varnel::Dorvalo::LeagueSeasonOutcome;
using Slots = LeagueControl::Slots;
namespace MatchTypes = Varnel::Dorvalo::MatchTypes;

namespace {
using LeagueSeasonTest = LeagueFixture;

// Runs league seasons without a screen: creation, seven matchdays, the sorted table and the
// outcome. A league has eight slots, with the human's club in slot 0 and its opponent of matchday
// n in slot n + 1; Scores, Wins, Loses and Goals share this numbering, while Sorted lists the
// slots from the top of the table down. Creation clears the table and draws the opponents, a match
// end books the human's result, simulates the other three matches and moves Level on, and Level 7
// means the season is over. A win gives two points, a draw one.
int Sum(const Slots& values) { return std::accumulate(values.begin(), values.end(), 0); }

// A set drops duplicates, so a size of 7 proves that the seven opponents differ. `allowed` may
// contain the human's club, which is why its absence among the opponents is checked separately.
void ExpectOpponentsAreDistinctOthers(const Slots& teams, int human, const std::set<int>& allowed) {
    EXPECT_EQ(teams[0], human);
    const std::set<int> opponents(teams.begin() + 1, teams.end());
    EXPECT_EQ(opponents.size(), 7u) << "a club is repeated";
    EXPECT_EQ(opponents.count(human), 0u);
    for (int id : opponents) EXPECT_EQ(allowed.count(id), 1u) << id;
}
}  // namespace

TEST(LeagueTableSort, ExchangeProcedureOrdersByPointsAndFixesTies) {
    struct Case {
        Slots scores;
        Slots rows;
    };
    // In the second case slots 1, 2, 4 and 7 have 2 points, 6 and 3 have 1, and 0 and 5 have none.
    // Slot 6 stands ahead of 3 although they are level, so a stable sort by points would not give
    // this order.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{0, 2, 2, 1, 2, 0, 1, 2}, {1, 2, 4, 7, 6, 3, 0, 5}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        LeagueControl league;
        league.PremierLeague_Scores = c.scores;
        league.SortTeams_PremierLeague();
        EXPECT_EQ(league.PremierLeague_Sorted, c.rows);
    }
}

TEST(LeagueMatchday, OtherMatchesPairTheRemainingSlotsInOrder) {
    using Pairs = LeagueSeason::Pairs;
    // The argument is the opponent's slot. It and slot 0 are taken out and the six left are paired
    // in order: without 4, the slots 1, 2, 3, 5, 6, 7 give 1-2, 3-5 and 6-7.
    EXPECT_EQ(LeagueSeason::OtherMatchPairs(1), (Pairs{{{2, 3}, {4, 5}, {6, 7}}}));  // matchday 0
    EXPECT_EQ(LeagueSeason::OtherMatchPairs(4), (Pairs{{{1, 2}, {3, 5}, {6, 7}}}));  // matchday 3
    EXPECT_EQ(LeagueSeason::OtherMatchPairs(7), (Pairs{{{1, 2}, {3, 4}, {5, 6}}}));  // matchday 6
}

TEST_F(LeagueSeasonTest, HumansResultGoesToSlotZeroAndTheMatchdaysOpponent) {
    struct Case {
        int human, opponent;
        Slots scores, wins, loses, goals;  // of slots 0 and 1 only; 2..7 are the simulated matches
    };
    // At 3:1 slot 0 gets 2 points, a win and 3 goals, slot 1 a defeat and 1 goal. The entries not
    // written out are zero and are not compared.
    const Case cases[] = {
        {3, 1, {2, 0}, {1, 0}, {0, 1}, {3, 1}},
        {0, 0, {1, 1}, {0, 0}, {0, 0}, {0, 0}},
        {0, 3, {0, 2}, {0, 1}, {1, 0}, {0, 3}},
    };
    for (const Case& c : cases) {
        league_.PersianLeague_PlayerTeamID = 4;
        // A new season for each case sets the level back to 0, so the opponent is slot 1 each
        // time.
        league_.CreatePersianLeague();
        league_.HandleMatchEnd_PersianLeague({c.human, c.opponent});
        for (int slot : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.human) + ":" + std::to_string(c.opponent) + " slot " + std::to_string(slot));
            EXPECT_EQ(league_.PersianLeague_Scores[slot], c.scores[slot]);
            EXPECT_EQ(league_.PersianLeague_Wins[slot], c.wins[slot]);
            EXPECT_EQ(league_.PersianLeague_Loses[slot], c.loses[slot]);
            EXPECT_EQ(league_.PersianLeague_Goals[slot], c.goals[slot]);
        }
        EXPECT_EQ(league_.PersianLeague_Level, 1);
    }
}

// The simulated goals are drawn per pair, first side then second side, in pair order.
TEST_F(LeagueSeasonTest, SimulatedMatchesDrawBothSidesGoalsInPairOrder) {
    league_.PersianLeague_PlayerTeamID = 0;
    league_.CreatePersianLeague();
    league_.PersianLeague_Level = 3;
    // Seeded after the creation, because drawing the opponents uses the generator as well.
    engine::Random::InitState(77);
    Slots expectedGoals{};
    // Draws the expected goals as the simulation should: level 3 takes out slots 0 and 4, and the
    // pairs 1-2, 3-5 and 6-7 are read from left to right. Slot 4 gets the single goal of the 0:1
    // passed in below.
    for (int slot : {1, 2, 3, 5, 6, 7}) expectedGoals[slot] = engine::Random::Range(0, 2);
    expectedGoals[4] = 1;

    // The loop above has used up six numbers, so the generator goes back to the start of the same
    // sequence.
    engine::Random::InitState(77);
    league_.HandleMatchEnd_PersianLeague({0, 1});
    EXPECT_EQ(league_.PersianLeague_Goals, expectedGoals);
}

TEST_F(LeagueSeasonTest, WholeSeasonsHandOutEightPointsPerMatchdayAndSevenMatchesPerClub) {
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        league_.PersianLeague_PlayerTeamID = seed % 16;
        league_.CreatePersianLeague();
        for (int matchday = 0; matchday < 7; ++matchday) {
            const int before = Sum(league_.PersianLeague_Scores);
            // The human scores 0 to 2 and the opponent 0 or 1, depending on seed and matchday, so
            // wins, draws and defeats occur.
            league_.HandleMatchEnd_PersianLeague({(seed + matchday) % 3, (seed * matchday) % 2});
            // Four matches hand out two points each, whether as 2 + 0 or as 1 + 1.
            ASSERT_EQ(Sum(league_.PersianLeague_Scores), before + 8) << "seed " << seed << " matchday " << matchday;
        }
        EXPECT_EQ(league_.PersianLeague_Level, 7);
        for (int slot = 0; slot < 8; ++slot) {
            // For example, 9 points with 4 wins leave 1 draw, so that club needs 2 defeats to come
            // to 7 matches.
            const int draws = league_.PersianLeague_Scores[slot] - 2 * league_.PersianLeague_Wins[slot];
            EXPECT_EQ(league_.PersianLeague_Wins[slot] + league_.PersianLeague_Loses[slot] + draws, 7)
                << "seed " << seed << " slot " << slot;
        }
    }
}

TEST_F(LeagueSeasonTest, ResultAfterTheLastMatchdayIsRefusedAndChangesNothing) {
    league_.CreatePersianLeague();
    // After seven matchdays the next opponent would be slot 8, one past the last slot.
    league_.PersianLeague_Level = 7;
    const Slots scores = league_.PersianLeague_Scores;
    engine::Debug::Capture capture;
    league_.HandleMatchEnd_PersianLeague({2, 0});
    EXPECT_EQ(league_.PersianLeague_Level, 7);
    EXPECT_EQ(league_.PersianLeague_Scores, scores);
    EXPECT_TRUE(capture.Contains("no matchday")) << capture.Text();
}

TEST_F(LeagueSeasonTest, PersianSeasonDrawsSevenOtherPersianClubsFromAFreshTable) {
    std::set<int> persian;
    for (int id = 0; id < 16; ++id) persian.insert(id);
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(seed);
        // 7 and 16 have no common factor, so the first sixteen seeds already go through the IDs
        // 0..15 once each.
        const int human = (seed * 7) % 16;
        // Leftovers of an earlier season, which the creation has to clear.
        league_.PersianLeague_Scores.fill(9);
        league_.PersianLeague_Level = 5;
        league_.PersianLeague_PlayerTeamID = human;
        league_.CreatePersianLeague();
        ExpectOpponentsAreDistinctOthers(league_.PersianLeague_Teams1, human, persian);
        EXPECT_EQ(league_.PersianLeague_Level, 0);
        EXPECT_EQ(Sum(league_.PersianLeague_Scores), 0);
    }
}

// The first seven flagged clubs other than the human's, in any order.
TEST_F(LeagueSeasonTest, FlaggedLeaguesTakeTheFirstSevenFlaggedClubs) {
    const std::set<int> premier(std::begin(kTestPremierClubs), std::end(kTestPremierClubs));
    const std::set<int> laLiga(std::begin(kTestLaLigaClubs), std::end(kTestLaLigaClubs));
    league_.PremierLeague_PlayerTeamID = 22;  // flagged: the other seven play
    league_.CreatePremierLeague();
    ExpectOpponentsAreDistinctOthers(league_.PremierLeague_Teams1, 22, premier);

    league_.LaLeague_PlayerTeamID = 0;  // not flagged: the eighth flagged club is left out
    league_.CreateLaLeague();
    std::set<int> firstSeven(laLiga);
    // Eight clubs are flagged and the human's is not one of them, so there is one too many for the
    // seven places, and 55 is the last.
    firstSeven.erase(55);
    ExpectOpponentsAreDistinctOthers(league_.LaLeague_Teams1, 0, firstSeven);
}

TEST_F(LeagueSeasonTest, FinishedSeasonIsWonByTheClubShownAtTheTop) {
    league_.HaveSavedLaLeague = true;
    league_.LaLeague_Level = 6;
    // At level 6 one matchday is still to be played.
    EXPECT_EQ(league_.LeagueOutcome(MatchTypes::LaLiga), LeagueSeasonOutcome::Running);
    league_.LaLeague_Level = 7;
    league_.LaLeague_Scores = {10, 9, 8, 7, 6, 5, 4, 3};
    EXPECT_EQ(league_.EndLeagueSeason(MatchTypes::LaLiga), LeagueSeasonOutcome::Champion);
    EXPECT_TRUE(league_.HaveSavedLaLeague) << "the reward screen closes a won season";

    // Level on points: the exchange order puts slot 1 above slot 0, as the table shows it.
    league_.LaLeague_Scores = {10, 10, 8, 7, 6, 5, 4, 0};
    league_.SortTeams_LaLeague();
    ASSERT_EQ(league_.LaLeague_Sorted[0], 1);
    // Equal points do not make a champion: the human is slot 0, and the table begins with slot 1.
    EXPECT_EQ(league_.LeagueOutcome(MatchTypes::LaLiga), LeagueSeasonOutcome::NotChampion);
}

TEST_F(LeagueSeasonTest, LostSeasonIsClosedAndStoredSoTheLeagueCanStartAgain) {
    league_.HaveSavedPremierLeague = true;
    league_.HaveSavedPersianLeague = true;
    league_.PremierLeague_Level = 7;
    league_.PremierLeague_Scores = {0, 14, 2, 2, 2, 2, 2, 2};
    // Slot 1 leads with 14 points against the human's 0. Unlike a won season, this one has no
    // reward to wait for, so the call itself clears the flag and saves.
    EXPECT_EQ(league_.EndLeagueSeason(MatchTypes::PremierLeague), LeagueSeasonOutcome::NotChampion);
    EXPECT_FALSE(league_.HaveSavedPremierLeague);

    prefs_.Reopen();
    LeagueControl reloaded;
    reloaded.LoadData();
    EXPECT_FALSE(reloaded.HaveSavedPremierLeague);
    EXPECT_TRUE(reloaded.HaveSavedPersianLeague) << "other competitions are untouched";
    // The outcome depends on the open flag, so a closed league reports no season although it was
    // played to level 7.
    EXPECT_EQ(reloaded.LeagueOutcome(MatchTypes::PremierLeague), LeagueSeasonOutcome::NoSeason);
    EXPECT_EQ(reloaded.LeagueOutcome(MatchTypes::OrvantaLeague), LeagueSeasonOutcome::NoSeason);
}
