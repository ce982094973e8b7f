// The competitions as a player travels them: the real game, headless, driven by the road
// scripts in scripts/roads through the real scenes and buttons, each road one program run on
// this test's temporary data directory (so a restart sits between two roads); afterwards the
// saved store is reopened and its keys read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "support/ScratchDir.h"

namespace {

const std::string RoadsDir = std::string(DORVALO_SOURCE_CONTENT_DIR) + "/../scripts/roads/";

class CompetitionRoads : public ::testing::Test {
protected:
    struct Run {
        int exitCode;
        std::string output;
    };
    Run Play(const std::string& road, const std::string& options) {
        const std::string log = data_.File("road.log");
        const std::string command = std::string(DORVALO_BINARY) + " --headless --autoplay --offline --seed 1" +
                                    " --data-dir " + data_.Path() + " --script " + RoadsDir + road + " " + options +
                                    " > " + log + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }
    void Road(const std::string& road, const std::string& options) {
        const Run run = Play(road, options);
        ASSERT_EQ(run.exitCode, 0) << road << " " << options << "\n" << run.output;
    }
    // The store as the next start reads it.
    int Stored(const std::string& key) {
        engine::PlayerPrefs::Open(data_.Path());
        const int value = engine::PlayerPrefs::GetInt(key, -1);
        engine::PlayerPrefs::Close();
        return value;
    }

    ScratchDir data_;
};

TEST_F(CompetitionRoads, FriendlyDrawPaysTwentyAndReturnsToTheMainMenu) {
    Road("friendly_draw.txt", "--final-score 2:2");
    EXPECT_EQ(Stored("Coin"), 20);
}

TEST_F(CompetitionRoads, PersianSeasonThroughAllSevenMatchdaysToTheReward) {
    Road("persian_matchday1.txt", "--final-score 1:0");
    EXPECT_EQ(Stored("PersianLeague_Level"), 1);
    EXPECT_EQ(Stored("PersianLeague_Scores-0"), 2);  // the human's club: a win is worth 2
    EXPECT_EQ(Stored("PersianLeague_Wins-0"), 1);
    EXPECT_EQ(Stored("Coin"), 30);
    // After a restart the table still shows matchday 1, then the season is played out.
    Road("persian_season.txt", "--final-score 1:0");
    EXPECT_EQ(Stored("PersianLeague_Level"), 7);
    EXPECT_EQ(Stored("PersianLeague_Scores-0"), 14);
    EXPECT_EQ(Stored("HaveSavedPersianLeague"), 0);  // closed by the reward
    EXPECT_EQ(Stored("Coin"), 7 * 30 + 200);
}

TEST_F(CompetitionRoads, PremierLeaguePickerStartsTheSeasonForTheClubItShows) {
    Road("premier_start.txt", "");
    EXPECT_EQ(Stored("PremierLeague_PlayerTeamID"), 21);  // the second flagged club in the catalogue
    EXPECT_EQ(Stored("HaveSavedPremierLeague"), 1);
    EXPECT_EQ(Stored("HaveSavedPersianLeague"), 0);
}

TEST_F(CompetitionRoads, OrvantaLeagueLostInTheLastSixteenEndsOnTheEliminationScreen) {
    Road("orvanta_eliminated.txt", "--final-score 0:1");
    EXPECT_EQ(Stored("OrvantaLeague_Level"), 4);
    EXPECT_EQ(Stored("OrvantaLeague_PlayerTeamScore"), 0);
    EXPECT_EQ(Stored("HaveSavedOrvantaLeague"), 0);
    EXPECT_EQ(Stored("Coin"), 4 * 30);
}

TEST_F(CompetitionRoads, OrvantaLeagueFinalWonIsCelebratedAndRewarded) {
    Road("orvanta_final.txt", "--final-score 3:0");
    EXPECT_EQ(Stored("OrvantaLeague_Level"), 7);
    EXPECT_EQ(Stored("OrvantaLeague_PlayerTeamScore"), 6);
    EXPECT_EQ(Stored("HaveSavedOrvantaLeague"), 0);
    EXPECT_EQ(Stored("Coin"), 7 * 30 + 200);
}

TEST_F(CompetitionRoads, CoinOfferPaysFiftyAtOnceOnDesktop) {
    Road("coin_offer.txt", "");
    EXPECT_EQ(Stored("Coin"), 50);
}

TEST_F(CompetitionRoads, CoinOfferOnATouchDeviceOfflineShowsTheNoConnectionNotice) {
    Road("coin_offer_offline_touch.txt", "--touch");
    EXPECT_EQ(Stored("Coin"), 0);  // nothing paid
}

TEST_F(CompetitionRoads, DailyMatchIsPlayedOnceADay) {
    Road("daily_match.txt", "--final-score 1:1 --clock 2026-03-05T10:00");
    EXPECT_EQ(Stored("LastDailyMatch_Year"), 64);
    EXPECT_EQ(Stored("Coin"), 30);
    const Run sameDay = Play("daily_tile.txt", "--clock 2026-03-05T22:00");
    EXPECT_EQ(sameDay.exitCode, 1) << sameDay.output;  // the tile is hidden for the rest of the day
    EXPECT_NE(sameDay.output.find("no label 'BtnDailyMatch/MAINMENU_DAILY' is showing"), std::string::npos);
    Road("daily_tile.txt", "--clock 2026-03-06T08:00");
}

}  // namespace
