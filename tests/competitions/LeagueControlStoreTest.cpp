// The competition store's keys, and a season carried over a restart through the real file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/LeagueFixture.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
using LeagueControlStoreTest = LeagueFixture;

// Checks what the competition store writes to the preferences and what it reads back.
// ForEachStoredValue names the keys, SaveData and LoadData carry the values, and Reopen between
// them plays the part of a restart. The tests set up a LeagueControl or write to the preferences
// directly, load, and compare fields or the captured log. Defeats and the next Orvanta opponent
// have no key of their own, so they have to be worked out again from what was loaded.
std::vector<std::string> KeysInTableOrder() {
    std::vector<std::string> keys = {"HaveSavedOrvantaLeague", "HaveSavedPersianLeague", "HaveSavedPremierLeague",
                                     "HaveSavedLaLeague"};
    const char* leagues[] = {"PersianLeague_", "PremierLeague_", "LaLeague_"};
    for (const std::string league : leagues)
        for (const char* field : {"Level", "PlayerTeamID", "Winner"}) keys.push_back(league + field);
    // The slot loop is outside the field loop, so one club's values stand together: Teams1-0,
    // Scores-0, Wins-0, Goals-0, then Teams1-1. The Orvanta arrays further down run array by array
    // instead.
    for (const std::string league : leagues)
        for (int i = 0; i < 8; ++i)
            for (const char* field : {"Teams1-", "Scores-", "Wins-", "Goals-"})
                keys.push_back(league + field + std::to_string(i));
    for (const char* field : {"Level", "PlayerTeamID", "PlayerTeamScore"})
        keys.push_back(std::string("OrvantaLeague_") + field);
    const std::pair<const char*, int> arrays[] = {
        {"Teams1-", 16}, {"Teams2-", 8}, {"Teams3-", 4}, {"Teams4-", 2}, {"Scores-", 32}};
    for (const auto& [field, count] : arrays)
        for (int i = 0; i < count; ++i) keys.push_back(std::string("OrvantaLeague_") + field + std::to_string(i));
    return keys;
}

// Gives the competitions differing results: over three matchdays the Persian human loses 0:1,
// draws 1:1 and wins 2:1. The Orvanta calls keep this order because the result moves the level on,
// the new level decides whether a round is drawn, and the next match depends on both.
void PlayMatchdays(LeagueControl& league, int matchdays) {
    for (int m = 0; m < matchdays; ++m) {
        league.HandleMatchEnd_PersianLeague({m, 1});
        league.HandleMatchEnd_PremierLeague({2, m});
        league.HandleMatchEnd_LaLeague({1, 1});
        league.HandleMatchEnd_OrvantaLeague({m + 1, 1});
        league.CalculateNextLevel_OrvantaLeague();
        league.CalculateNextMatch_OrvantaLeague();
    }
}
}  // namespace

TEST_F(LeagueControlStoreTest, StoresEveryKeyOfTheTableInOrder) {
    std::vector<std::string> visited;
    // Just the keys are recorded, so a missing, extra or swapped key makes the lists differ,
    // whatever the values are.
    league_.ForEachStoredValue([&](const std::string& key, int&) { visited.push_back(key); });
    EXPECT_EQ(visited, KeysInTableOrder());
}

TEST_F(LeagueControlStoreTest, FlagsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    league_.HaveSavedPremierLeague = true;
    league_.SaveData();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedPremierLeague"), 1);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedLaLeague", -1), 0);

    // 2 is not zero, yet it has to load as false.
    engine::PlayerPrefs::SetInt("HaveSavedPremierLeague", 2);
    league_.LoadData();
    EXPECT_FALSE(league_.HaveSavedPremierLeague);
}

TEST_F(LeagueControlStoreTest, StoredSeasonSurvivesARestart) {
    league_.PersianLeague_PlayerTeamID = 6;
    league_.CreatePersianLeague();
    league_.PremierLeague_PlayerTeamID = 30;
    league_.CreatePremierLeague();
    league_.LaLeague_PlayerTeamID = 49;
    league_.CreateLaLeague();
    league_.OrvantaLeague_PlayerTeamID = 26;
    league_.CreateOrvantaLeague();
    league_.CalculateNextMatch_OrvantaLeague();
    league_.HaveSavedPersianLeague = league_.HaveSavedPremierLeague = league_.HaveSavedLaLeague = true;
    league_.HaveSavedOrvantaLeague = true;
    PlayMatchdays(league_, 3);
    // The last of the 32 scores gets a value of its own, so a loop that ended one entry early
    // would show up in the comparison.
    league_.OrvantaLeague_Scores[31] = 5;
    league_.SaveData();

    prefs_.Reopen();
    // A new LeagueControl knows nothing of the seasons played above, so the values that match
    // below have come from the stored file.
    LeagueControl loaded;
    Wire(loaded);
    loaded.LoadData();

    EXPECT_TRUE(loaded.HaveSavedPersianLeague && loaded.HaveSavedPremierLeague && loaded.HaveSavedLaLeague);
    EXPECT_TRUE(loaded.HaveSavedOrvantaLeague);
    // Pointers to members name the same field in both stores, which lets one loop compare the
    // three leagues.
    struct League {
        const char* name;
        int LeagueControl::*level;
        int LeagueControl::*club;
        LeagueControl::Slots LeagueControl::*teams;
        LeagueControl::Slots LeagueControl::*scores;
        LeagueControl::Slots LeagueControl::*wins;
        LeagueControl::Slots LeagueControl::*goals;
        LeagueControl::Slots LeagueControl::*loses;
    };
    const League leagues[] = {
        {"Persian", &LeagueControl::PersianLeague_Level, &LeagueControl::PersianLeague_PlayerTeamID,
         &LeagueControl::PersianLeague_Teams1, &LeagueControl::PersianLeague_Scores,
         &LeagueControl::PersianLeague_Wins, &LeagueControl::PersianLeague_Goals, &LeagueControl::PersianLeague_Loses},
        {"Premier", &LeagueControl::PremierLeague_Level, &LeagueControl::PremierLeague_PlayerTeamID,
         &LeagueControl::PremierLeague_Teams1, &LeagueControl::PremierLeague_Scores,
         &LeagueControl::PremierLeague_Wins, &LeagueControl::PremierLeague_Goals, &LeagueControl::PremierLeague_Loses},
        {"LaLiga", &LeagueControl::LaLeague_Level, &LeagueControl::LaLeague_PlayerTeamID,
         &LeagueControl::LaLeague_Teams1, &LeagueControl::LaLeague_Scores, &LeagueControl::LaLeague_Wins,
         &LeagueControl::LaLeague_Goals, &LeagueControl::LaLeague_Loses},
    };
    for (const League& l : leagues) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(loaded.*l.level, 3);
        EXPECT_EQ(loaded.*l.club, league_.*l.club);
        EXPECT_EQ(loaded.*l.teams, league_.*l.teams);
        EXPECT_EQ(loaded.*l.scores, league_.*l.scores);
        EXPECT_EQ(loaded.*l.wins, league_.*l.wins);
        EXPECT_EQ(loaded.*l.goals, league_.*l.goals);
        // Points less twice the wins are the draws, and the other matches played are defeats: 3
        // matches with 1 win and 3 points mean 1 draw and 1 defeat.
        EXPECT_EQ(loaded.*l.loses, league_.*l.loses) << "defeats are rebuilt from the stored results";
    }
    EXPECT_EQ(loaded.OrvantaLeague_Level, 3);
    EXPECT_EQ(loaded.OrvantaLeague_PlayerTeamID, 26);
    EXPECT_EQ(loaded.OrvantaLeague_PlayerTeamScore, league_.OrvantaLeague_PlayerTeamScore);
    EXPECT_EQ(loaded.OrvantaLeague_Teams1, league_.OrvantaLeague_Teams1);
    EXPECT_EQ(loaded.OrvantaLeague_Teams2, league_.OrvantaLeague_Teams2);
    EXPECT_EQ(loaded.OrvantaLeague_Scores, league_.OrvantaLeague_Scores);

    // The reloaded store goes on where it stopped.
    loaded.CalculateNextMatch_OrvantaLeague();
    // TeamID2 is not stored, so the loaded store has just calculated it; league_ got its own at
    // the end of PlayMatchdays.
    EXPECT_EQ(loaded.OrvantaLeague_TeamID2, league_.OrvantaLeague_TeamID2);
}

// A damaged or hand-edited store must not send a screen past the catalogue: the competition that
// names a club or a stage that does not exist is closed, the others load as stored.
TEST_F(LeagueControlStoreTest, ACompetitionNamingMissingClubsOrStagesIsClosed) {
    // Each case breaks one value in its own way: an opponent past the end of the catalogue, a
    // negative human club, a bad club in a bracket round, a level above 7. `closed` points to the
    // flag that must then load as false.
    const struct {
        const char* key;
        int value;
        bool LeagueControl::*closed;
        const char* logged;
    } cases[] = {
        {"PersianLeague_Teams1-3", 100000, &LeagueControl::HaveSavedPersianLeague, "The stored Persian league is damaged (club 100000"},
        {"LaLeague_PlayerTeamID", -1, &LeagueControl::HaveSavedLaLeague, "The stored LaLiga is damaged (club -1"},
        {"OrvantaLeague_Teams3-2", 57000, &LeagueControl::HaveSavedOrvantaLeague, "The stored Orvanta League is damaged"},
        {"PremierLeague_Level", 99, &LeagueControl::HaveSavedPremierLeague, "(stage 99 outside 0..7)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Opens the four competitions again in each pass, so a flag found closed was closed by
        // this load.
        for (const char* flag : {"HaveSavedOrvantaLeague", "HaveSavedPersianLeague", "HaveSavedPremierLeague", "HaveSavedLaLeague"})
            engine::PlayerPrefs::SetInt(flag, 1);
        engine::PlayerPrefs::SetInt(c.key, c.value);
        // The capture has to exist before LoadData runs, or it would miss the message.
        engine::Debug::Capture log;
        LeagueControl loaded;
        Wire(loaded);
        loaded.LoadData();
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_FALSE(loaded.*c.closed);
        // Each flag counts as 0 or 1, so a sum of 3 means that a single competition was closed.
        const int open = loaded.HaveSavedPersianLeague + loaded.HaveSavedPremierLeague + loaded.HaveSavedLaLeague +
                         loaded.HaveSavedOrvantaLeague;
        EXPECT_EQ(open, 3) << "only the damaged competition is closed";
        // Closing the competition is not enough: the IDs left in the fields damaged above must be
        // valid catalogue indices too.
        std::vector<int> clubs(loaded.PersianLeague_Teams1.begin(), loaded.PersianLeague_Teams1.end());
        clubs.insert(clubs.end(), loaded.OrvantaLeague_Teams3.begin(), loaded.OrvantaLeague_Teams3.end());
        clubs.push_back(loaded.LaLeague_PlayerTeamID);
        for (int id : clubs) EXPECT_TRUE(id >= 0 && id < int(catalogue_.m_Teams.size())) << id;
        // Removes the damaged value, or the next pass would meet two damaged competitions and the
        // count of 3 would fail.
        engine::PlayerPrefs::DeleteKey(c.key);
    }
}
