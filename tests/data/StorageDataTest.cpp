// The older match-settings store: first start, keys through the real file, the two cups.
#include "data/StorageData.h"

#include <gtest/gtest.h>

#include <set>

#include "support/TempPrefsDir.h"
#include "data/DataStorage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Runs the StorageData component inside a small engine world backed by a temporary preferences
// store. StartStore() creates the component and runs its start step, which loads the stored
// values, so keys a test wants loaded must be set before that call. The tests then follow values
// through save, reopen and load, or set a cup level and team and let the store work out the
// bracket and the next match. The destructor body runs before prefs_ is destroyed, so the world is
// emptied while the store still exists.
class StorageDataTest : public ::testing::Test {
protected:
    ~StorageDataTest() override { engine::World::Reset(); }

    // A scene object with the store, after its first frame.
    StorageData* StartStore() {
        auto* store = engine::GameObject::Create("Storage")->AddComponent<StorageData>();
        engine::World::RunStarts();
        return store;
    }

    TempPrefsDir prefs_;
};

// Counts occurrences, not lines, so it equals a line count only when the fragment appears once per
// line. The search resumes one character after each hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
int CountLines(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(StorageDataTest, FirstStartLoadsZerosAndSetsCameraAndDifficulty) {
    StorageData* store = StartStore();
    EXPECT_EQ(StorageData::MainStorageData, store);
    EXPECT_EQ(store->DifficultyLevel, 0);
    EXPECT_EQ(store->CameraDistance, 4);
    EXPECT_EQ(store->CameraAngle, 4);
    EXPECT_EQ(store->CameraMovement, 10);
    // Absent keys read as 0, the constructor's 3 and 1 included.
    EXPECT_EQ(store->MatchMaxTime, 0);
    EXPECT_EQ(store->PlayerTeamNum, 0);
    EXPECT_EQ(store->WorldCupTeams1[15], 0);
    EXPECT_FALSE(store->HaveSavedWorldCup);
    EXPECT_EQ(store->Team2Control, 1) << "not a stored value";

    // Destroy() only queues the object; RunDueDestroys() carries it out. The static pointer must
    // be null afterwards, or later users would reach a dead store.
    engine::World::Destroy(store->gameObject());
    engine::World::RunDueDestroys();
    EXPECT_EQ(StorageData::MainStorageData, nullptr);
}

namespace {
// Distinct values in every stored field, the same for every store it is given.
void FillDistinct(StorageData& s) {
    // Counting starts at 1 because an absent key reads as 0, so a field that was not saved cannot
    // match by chance. The order fixes the values: NewCoin gets 1, Team1ID 6, Team2ID 7 and
    // GameAdsDelay 30, and the player arrays go on from 31. Two fields with swapped keys would
    // therefore show up as unequal.
    int next = 1;
    for (int* v : {&s.NewCoin, &s.VideoCountSeen, &s.LastDayVideoSeen, &s.PlayerScore, &s.PlayerTeamNum, &s.Team1ID,
                   &s.Team2ID, &s.Team1Kit, &s.Team2Kit, &s.PlayerTeamFormation, &s.WorldCupPlayerTeamID,
                   &s.AsiaCupPlayerTeamID, &s.AsiaCupLevel, &s.WorldCupLevel, &s.MatchType, &s.WinCupTeam,
                   &s.WorldCupPlayerTeamScore, &s.AsiaCupPlayerTeamScore, &s.AsiaCupMatchTeamID1,
                   &s.AsiaCupMatchTeamID2, &s.WorldCupMatchTeamID1, &s.WorldCupMatchTeamID2, &s.BallID, &s.CourtID,
                   &s.FloorID, &s.WeatherID, &s.MatchMaxTime, &s.MatchMaxScore, &s.GameAdsCounter, &s.GameAdsDelay})
        *v = next++;
    for (auto* array : {&s.Team1Players, &s.Team2Players})
        for (int& v : *array) v = next++;
    for (int& v : s.WorldCupTeams1) v = next++;
    for (int& v : s.WorldCupTeams4) v = next++;
    for (int& v : s.AsiaCupTeams2) v = next++;
    for (int& v : s.AsiaCupTeams3) v = next++;
    // IsCupMatch is left out on purpose of the flags set here, so the restart test can also check
    // that a false flag comes back false.
    s.PlayedCupMatch = true;
    s.HaveSavedWorldCup = true;
}
}  // namespace

TEST_F(StorageDataTest, EverySavedValueComesBackAfterARestart) {
    StorageData* store = StartStore();
    FillDistinct(*store);
    // The fields are divided between two save calls, and the test makes both before it expects
    // everything back.
    store->SaveMatchData();
    store->SaveData();
    StorageData saved;  // the expected values; never placed in the world
    FillDistinct(saved);

    prefs_.Reopen();
    // Dropping the old world forces the next StartStore() to build a new component, whose values
    // can come only from the reopened store.
    engine::World::Reset();
    StorageData* loaded = StartStore();
    EXPECT_EQ(loaded->NewCoin, saved.NewCoin);
    EXPECT_EQ(loaded->WorldCupPlayerTeamScore, saved.WorldCupPlayerTeamScore);
    EXPECT_EQ(loaded->AsiaCupPlayerTeamScore, saved.AsiaCupPlayerTeamScore);
    EXPECT_EQ(loaded->GameAdsDelay, saved.GameAdsDelay);
    EXPECT_EQ(loaded->Team1ID, saved.Team1ID);
    EXPECT_EQ(loaded->Team2ID, saved.Team2ID);
    EXPECT_EQ(loaded->PlayerTeamNum, saved.PlayerTeamNum);
    EXPECT_EQ(loaded->MatchMaxTime, saved.MatchMaxTime);
    EXPECT_EQ(loaded->FloorID, saved.FloorID);
    EXPECT_EQ(loaded->WorldCupLevel, saved.WorldCupLevel);
    EXPECT_EQ(loaded->AsiaCupLevel, saved.AsiaCupLevel);
    EXPECT_EQ(loaded->WinCupTeam, saved.WinCupTeam);
    EXPECT_EQ(loaded->Team1Players, saved.Team1Players);
    EXPECT_EQ(loaded->Team2Players, saved.Team2Players);
    EXPECT_EQ(loaded->WorldCupTeams1, saved.WorldCupTeams1);
    EXPECT_EQ(loaded->WorldCupTeams4, saved.WorldCupTeams4);
    EXPECT_EQ(loaded->AsiaCupTeams2, saved.AsiaCupTeams2);
    EXPECT_EQ(loaded->AsiaCupTeams3, saved.AsiaCupTeams3);
    EXPECT_TRUE(loaded->PlayedCupMatch);
    EXPECT_TRUE(loaded->HaveSavedWorldCup);
    EXPECT_FALSE(loaded->IsCupMatch);

    // The raw keys: team IDs under "MatchTeamID", bracket prefixes end in "-", choices do not.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MatchTeamID2"), saved.Team2ID);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WorldCupTeams4-1"), saved.WorldCupTeams4[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AsiaCupTeams3-3"), saved.AsiaCupTeams3[3]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Team2Players3"), saved.Team2Players[3]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedWorldCup"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Team2Control"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CameraMovement"));
}

TEST_F(StorageDataTest, OnlyAStoredOneReadsAsTrue) {
    // Flags are stored as integers and compared with 1, so 2 loads as false although it is not
    // zero.
    engine::PlayerPrefs::SetInt("IsCupMatch", 2);
    engine::PlayerPrefs::SetInt("HaveSavedAsiaCup", 1);
    StorageData* store = StartStore();
    EXPECT_FALSE(store->IsCupMatch);
    EXPECT_TRUE(store->HaveSavedAsiaCup);
}

TEST_F(StorageDataTest, KitChoicesAreThoseTheProgressStoreSaved) {
    Varnel::Dorvalo::ScriptableObjects::DataStorage progress;
    progress.Team1Kit = 1;
    progress.Team2Kit = 0;
    // A different class writes the kit keys here and StorageData reads them, so both must keep the
    // same key names. Renaming a key in one of them would lose the player's choice in the other.
    progress.SaveData();
    prefs_.Reopen();
    StorageData* store = StartStore();
    EXPECT_EQ(store->Team1Kit, 1);
    EXPECT_EQ(store->Team2Kit, 0);
}

TEST_F(StorageDataTest, WorldCupLastSixteenPlacesTheHumanAndLogsEveryEntry) {
    StorageData* store = StartStore();
    // Groups are four consecutive team IDs: 0 to 3 is group 1 and 4 to 7 is group 2, so team 5
    // belongs to group 2.
    store->WorldCupPlayerTeamID = 5;  // group 2
    store->WorldCupLevel = 3;
    engine::Random::InitState(11);
    engine::Debug::Capture capture;
    // The level call fills the bracket and the match call looks up the human's pairing in it, so
    // this order matters.
    store->CalculateNextWorldLevel();
    store->CalculateNextWorldMatch();

    const auto& bracket = store->WorldCupTeams1;
    // Ties are neighbouring slots, an even index and the next odd one. Slot 9 therefore meets slot
    // 8, which is where the opponent is read from.
    EXPECT_EQ(bracket[9], 5) << "first of group 2";
    EXPECT_EQ(store->WorldCupMatchTeamID1, 5);
    EXPECT_EQ(store->WorldCupMatchTeamID2, bracket[8]);
    EXPECT_GE(bracket[8], 0);
    EXPECT_LE(bracket[8], 3) << "second of group 1";
    // A set drops duplicates, so a size of 16 means no team was entered twice.
    EXPECT_EQ(std::set<int>(bracket.begin(), bracket.end()).size(), 16u);
    std::string expected;
    for (int team : bracket) expected += "Cup Team : " + std::to_string(team) + "\n";
    // The whole text is compared, so the entries must be logged in bracket order and the match
    // call must add no output of its own.
    EXPECT_EQ(capture.Text(), expected);
}

TEST_F(StorageDataTest, AsianCupTakesThirdsAndATeamOutsideItHasNoOpponent) {
    StorageData* store = StartStore();
    // Teams 0 to 23 make six groups of four. Their firsts and seconds give 12 entries, so four
    // thirds are needed to fill 16 places.
    store->AsiaCupPlayerTeamID = 30;  // the Asian cup holds teams 0..23
    store->AsiaCupLevel = 3;
    engine::Debug::Capture capture;
    store->CalculateNextAsiaLevel();
    store->CalculateNextAsiaMatch();
    EXPECT_EQ(CountLines(capture.Text(), "Cup Team : "), 16);
    EXPECT_EQ(store->AsiaCupMatchTeamID1, 30);
    // Team 30 is in no tie, so the opponent is -1, while its own ID is still copied to the first
    // side.
    EXPECT_EQ(store->AsiaCupMatchTeamID2, -1);
    // Tie 3 is third of group 1 against third of group 4.
    EXPECT_LE(store->AsiaCupTeams1[6], 3);
    // Tie 3 uses slots 6 and 7, and group 4 is teams 12 to 15.
    EXPECT_GE(store->AsiaCupTeams1[7], 12);
    EXPECT_LE(store->AsiaCupTeams1[7], 15);
}

TEST_F(StorageDataTest, CupRoundsFollowTheHumanToTheFinal) {
    StorageData* store = StartStore();
    store->AsiaCupPlayerTeamID = 2;
    // Levels 3 to 6 are the four knockout rounds, from 16 teams down to the final pair. Each pass
    // builds on the bracket left by the one before, so the levels must run in order on the same
    // store.
    for (int level = 3; level <= 6; ++level) {
        store->AsiaCupLevel = level;
        store->CalculateNextAsiaLevel();
        store->CalculateNextAsiaMatch();
        EXPECT_EQ(store->AsiaCupMatchTeamID1, 2);
        EXPECT_NE(store->AsiaCupMatchTeamID2, -1) << "level " << level;
    }
    EXPECT_TRUE(store->AsiaCupTeams4[0] == 2 || store->AsiaCupTeams4[1] == 2);

    // 77 is neither a team of this cup nor the -1 for no opponent, so any write to the field by
    // the calls below would show.
    store->AsiaCupMatchTeamID2 = 77;
    for (int level : {0, 2, 7}) {
        store->AsiaCupLevel = level;
        store->CalculateNextAsiaMatch();
        store->CalculateNextAsiaLevel();
    }
    EXPECT_EQ(store->AsiaCupMatchTeamID2, 77) << "group matchdays and the end change nothing";
}
