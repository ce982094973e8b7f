// The authored catalogue gives every club a competition picker can offer a full season.
#include <gtest/gtest.h>

#include <set>

#include "competitions/LeagueFixture.h"
#include "data/ContentLoader.h"

namespace {

// Checks the shipped catalogue against the league code, using the fixture's catalogue and league.
// The constructor loads the real content in place of the fixture's teams; the tests then set each
// possible player club, create its competition and compare the opponents with those expected from
// the team flags or the club's id.
class AuthoredCatalogueCompetitionTest : public LeagueFixture {
protected:
    AuthoredCatalogueCompetitionTest() {
        auto loaded = Varnel::Dorvalo::ContentLoader::Load(DORVALO_SOURCE_CONTENT_DIR);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is recorded here and the code goes on.
        EXPECT_TRUE(loaded.Ok());
        catalogue_ = std::move(loaded.content);
    }

    // Takes a pointer to a bool member, so one loop serves every league flag. A team's id is its
    // index in the catalogue.
    std::set<int> Flagged(bool Varnel::Dorvalo::ScriptableObjects::Team::*flag) const {
        std::set<int> ids;
        for (int id = 0; id < int(catalogue_.m_Teams.size()); ++id)
            if (catalogue_.m_Teams[id].*flag) ids.insert(id);
        return ids;
    }
};

// The set is taken by value, so removing the human's club leaves the caller's set whole for the
// next club. Slot 0 must hold the human; the rest are compared as a set, so their order does not
// matter.
void ExpectSeasonOfOthers(const LeagueControl::Slots& teams, int human, std::set<int> others) {
    others.erase(human);
    EXPECT_EQ(teams[0], human);
    EXPECT_EQ(std::set<int>(teams.begin() + 1, teams.end()), others) << "club " << human;
}

}  // namespace

TEST_F(AuthoredCatalogueCompetitionTest, EveryFlaggedClubPlaysTheOtherSevenOfItsLeague) {
    using Varnel::Dorvalo::ScriptableObjects::Team;
    const std::set<int> premier = Flagged(&Team::PremierLeague);
    const std::set<int> laLiga = Flagged(&Team::LaLiga);
    // Eight flagged clubs are the human's and its seven opponents.
    ASSERT_EQ(premier.size(), 8u);
    ASSERT_EQ(laLiga.size(), 8u);
    for (int club : premier) {
        // The player's club has to be set before the season is created, as the slots are built
        // around it.
        league_.PremierLeague_PlayerTeamID = club;
        league_.CreatePremierLeague();
        ExpectSeasonOfOthers(league_.PremierLeague_Teams1, club, premier);
    }
    for (int club : laLiga) {
        league_.LaLeague_PlayerTeamID = club;
        league_.CreateLaLeague();
        ExpectSeasonOfOthers(league_.LaLeague_Teams1, club, laLiga);
    }
}

TEST_F(AuthoredCatalogueCompetitionTest, EveryBracketClubMeetsItsOwnGroupAndReachesTheLastSixteen) {
    for (int club = 16; club <= 39; ++club) {
        league_.OrvantaLeague_PlayerTeamID = club;
        league_.CreateOrvantaLeague();
        std::set<int> met;
        for (int matchday = 0; matchday < 3; ++matchday) {
            league_.OrvantaLeague_Level = matchday;
            league_.CalculateNextMatch_OrvantaLeague();
            met.insert(league_.OrvantaLeague_TeamID2);
        }
        // Groups are blocks of four ids starting at a multiple of 4. Club 22 gives 22 - 2 = 20, so
        // its group is 20 to 23 and it must meet 20, 21 and 23.
        const int low = club - (club % 4);
        std::set<int> group = {low, low + 1, low + 2, low + 3};
        group.erase(club);
        EXPECT_EQ(met, group) << "club " << club;

        // Levels 0 to 2 were the group matches. At level 3 the next round is worked out first,
        // then the match drawn from it; an opponent of -1 would mean that the club has no one to
        // play.
        league_.OrvantaLeague_Level = 3;
        league_.CalculateNextLevel_OrvantaLeague();
        league_.CalculateNextMatch_OrvantaLeague();
        EXPECT_NE(league_.OrvantaLeague_TeamID2, -1) << "club " << club;
    }
}
