// The progress store's stored form: key order, the 1-means-true rule, the round trip through a
// real preference file, and recovery from out-of-range values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataStorage.h"
#include "support/ScratchDir.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/NetworkReachability.h"

using Varnel::Dorvalo::ScriptableObjects::DataStorage;
using engine::PlayerPrefs;

namespace {
// Checks how the progress store is written to and read from the preferences. Some tests pass a
// callback to see just the keys and their order; the others go through a preference file in a
// scratch directory, with Restart closing and reopening it so that only saved values survive. The
// list below is the order of saving and also names the complete set of kept values. Loading uses
// the same keys in a different order.
const std::vector<std::string> kSaveOrder = {
    "m_PlayerCommented", "m_CheckPrivacyPolicy", "m_FirstTimeInGame", "Coin", "Ball",
    "Field", "Team1Kit", "Team2Kit", "LastDailyMatch_Year", "MuteMusic"};

class DataStorageTest : public ::testing::Test {
protected:
    DataStorageTest() { PlayerPrefs::Open(dir_.Path()); }
    ~DataStorageTest() override { PlayerPrefs::Close(); }

    void Restart() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir_.Path());
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the directory exists for as long as the store is open in it.
    ScratchDir dir_;
};
}  // namespace

TEST_F(DataStorageTest, SavesTheTenKeysInOrderAndReadsPrivacyLast) {
    DataStorage storage;
    std::vector<std::string> written;
    // The callback ignores the value and notes the key, so comparing the lists checks number,
    // names and order at once.
    storage.WriteKeptValues([&](const std::string& key, int) { written.push_back(key); });
    EXPECT_EQ(written, kSaveOrder);

    std::vector<std::string> read;
    storage.ReadKeptValues([&](const std::string& key) {
        read.push_back(key);
        return 0;
    });
    // The same ten keys as for saving, but the privacy key moves from second place to last.
    const std::vector<std::string> loadOrder = {
        "m_PlayerCommented", "m_FirstTimeInGame", "Coin", "Ball", "Field", "Team1Kit", "Team2Kit",
        "LastDailyMatch_Year", "MuteMusic", "m_CheckPrivacyPolicy"};
    EXPECT_EQ(read, loadOrder);
}

TEST_F(DataStorageTest, FreshInstallLoadsDefaults) {
    DataStorage storage;
    // These values differ from the defaults, so the checks prove that loading overwrites them when
    // nothing is stored.
    storage.Coin = 99;
    storage.Ball = 4;
    storage.m_PlayerCommented = true;
    storage.LoadData();
    EXPECT_EQ(storage.Coin, 0);
    EXPECT_EQ(storage.Ball, 0);
    EXPECT_EQ(storage.Field, 0);
    EXPECT_EQ(storage.Team1Kit, 0);
    EXPECT_EQ(storage.LastDailyMatch_Year, 0);
    EXPECT_FALSE(storage.m_PlayerCommented);
    // These two are not among the kept keys; they must still hold their initial values after
    // loading.
    EXPECT_EQ(storage.MatchMaxTime, 3);
    EXPECT_EQ(storage.CameraDistance, 4);
}

TEST_F(DataStorageTest, KeptValuesSurviveARestartAndOthersDoNot) {
    DataStorage before;
    before.m_PlayerCommented = true;
    before.m_CheckPrivacyPolicy = true;
    before.m_FirstTimeInGame = 1;
    before.Coin = 1234;
    // 12 and 6 are the highest valid ball and field, so the round trip also shows that loading
    // does not clamp them.
    before.Ball = 12;
    before.Field = 6;
    before.Team1Kit = 1;
    before.Team2Kit = 1;
    before.LastDailyMatch_Year = 366;
    before.MuteMusic = true;
    // These three are not kept values. They are set to something other than their defaults so that
    // the checks after the restart can show they were not carried over.
    before.Team1ID = 20;
    before.MatchType = 4;
    before.PlayedCupMatch = true;
    before.SaveData();
    Restart();

    for (const std::string& key : kSaveOrder) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("Team1ID"));
    DataStorage after;
    after.Team2ID = 7;  // not a kept value: loading leaves it alone
    after.LoadData();
    EXPECT_TRUE(after.m_PlayerCommented);
    EXPECT_TRUE(after.m_CheckPrivacyPolicy);
    EXPECT_EQ(after.m_FirstTimeInGame, 1);
    EXPECT_EQ(after.Coin, 1234);
    EXPECT_EQ(after.Ball, 12);
    EXPECT_EQ(after.Field, 6);
    EXPECT_EQ(after.Team1Kit, 1);
    EXPECT_EQ(after.Team2Kit, 1);
    EXPECT_EQ(after.LastDailyMatch_Year, 366);
    EXPECT_TRUE(after.MuteMusic);
    EXPECT_EQ(after.Team1ID, 0);
    EXPECT_EQ(after.MatchType, 0);
    EXPECT_FALSE(after.PlayedCupMatch);
    EXPECT_EQ(after.Team2ID, 7);
}

TEST_F(DataStorageTest, OnlyOneMeansTrue) {
    struct Case {
        int stored;
        bool loaded;
    };
    // 2 and -1 would count as true in a plain conversion to bool. The stored form accepts 1 alone,
    // so they must load as false.
    for (const Case test : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        for (const char* key : {"m_PlayerCommented", "MuteMusic", "m_CheckPrivacyPolicy"}) PlayerPrefs::SetInt(key, test.stored);
        DataStorage storage;
        storage.LoadData();
        EXPECT_EQ(storage.m_PlayerCommented, test.loaded) << test.stored;
        EXPECT_EQ(storage.MuteMusic, test.loaded) << test.stored;
        EXPECT_EQ(storage.m_CheckPrivacyPolicy, test.loaded) << test.stored;
    }
}

TEST_F(DataStorageTest, ResetDateZeroesOnlyTheCoins) {
    DataStorage storage;
    storage.Coin = 500;
    storage.Ball = 3;
    storage.LastDailyMatch_Year = 40;
    storage.SaveData();
    // Nothing is saved after this call, so the zero found after the restart must have been stored
    // by ResetDate itself.
    storage.ResetDate();
    Restart();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Ball"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("LastDailyMatch_Year"), 40);
}

TEST_F(DataStorageTest, DamagedIndicesAreClampedAndLogged) {
    struct Case {
        const char* key;
        int stored;
        // A pointer to member lets a row of the table name the field it checks, so one loop serves
        // all four.
        int DataStorage::*field;
        int loaded;
    };
    // Values are moved to the nearest valid index: balls run from 0 to 12, fields from 0 to 6 and
    // kits from 0 to 1. Thus 17 becomes 12 and -3 becomes 0.
    const Case cases[] = {
        {"Ball", 17, &DataStorage::Ball, 12},    {"Ball", -3, &DataStorage::Ball, 0},
        {"Field", 7, &DataStorage::Field, 6},    {"Field", -1, &DataStorage::Field, 0},
        {"Team1Kit", 2, &DataStorage::Team1Kit, 1}, {"Team2Kit", -5, &DataStorage::Team2Kit, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.key) + " " + std::to_string(test.stored));
        // Clears the value of the previous row, so that the log speaks of the one damaged key.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(test.key, test.stored);
        engine::Debug::Capture log;
        DataStorage storage;
        storage.LoadData();
        EXPECT_EQ(storage.*test.field, test.loaded);
        EXPECT_TRUE(log.Contains("Stored \"" + std::string(test.key) + "\" was " + std::to_string(test.stored)))
            << log.Text();
    }
    // The highest valid values must load unchanged and without a log entry; this catches a limit
    // that is one too low.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Ball", 12);
    PlayerPrefs::SetInt("Field", 6);
    engine::Debug::Capture log;
    DataStorage storage;
    storage.LoadData();
    EXPECT_EQ(storage.Ball, 12);
    EXPECT_EQ(storage.Field, 6);
    EXPECT_TRUE(log.Text().empty()) << log.Text();
}

TEST(DataStorage, CheckInternetFollowsReachability) {
    using Mode = engine::NetworkReachability::Mode;
    engine::NetworkReachability::SetMode(Mode::ForcedOffline);
    EXPECT_FALSE(DataStorage::CheckInternet());
    engine::NetworkReachability::SetMode(Mode::ForcedOnline);
    EXPECT_TRUE(DataStorage::CheckInternet());
    // The mode is shared by the whole process, so detection is switched back on for the tests that
    // follow.
    engine::NetworkReachability::SetMode(Mode::Detect);
}
