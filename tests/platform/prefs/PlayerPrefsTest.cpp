// Preference store: persistence across reopen, kinds, deletion, in-memory use, damaged files.
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/SqliteDatabase.h"
#include "support/ScratchDir.h"

using engine::PlayerPrefs;

namespace {

// An empty data directory; the store is not opened yet.
class PrefsDirTest : public ::testing::Test {
protected:
    void TearDown() override { PlayerPrefs::Close(); }

    // What a restart of the game sees.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.Path());
    }

    // Names of the stores that were set aside (their -wal and -shm files go with them).
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && !sideFile) names.push_back(name);
        }
        return names;
    }

    ScratchDir dir;
};

class PlayerPrefsTest : public PrefsDirTest {
protected:
    void SetUp() override { PlayerPrefs::Open(dir.Path()); }
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopenExactly) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"Coin", 0}, {"negative", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 42}, {"key with 'quotes'", 7}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"sql", "'); DROP TABLE prefs; --"},
        {"farsi", "فارسی ۱۲۳"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"CURRENT_LANGUAGE", "Farsi"}};
    for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);
    for (const auto& [key, value] : strings) PlayerPrefs::SetString(key, value);
    ASSERT_TRUE(PlayerPrefs::Save());

    Reopen();
    for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, 99), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(PlayerPrefs::GetString(key, "?"), value) << key;
}

TEST_F(PlayerPrefsTest, AbsentKeysAndOtherKindReadDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Name", "none"), "none");

    PlayerPrefs::SetInt("Coin", 30);
    PlayerPrefs::SetString("Name", "Varnel");
    EXPECT_EQ(PlayerPrefs::GetString("Coin", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Name", -1), -1);
}

TEST_F(PlayerPrefsTest, SettingTheOtherKindReplacesTheStoredValue) {
    PlayerPrefs::SetInt("k", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("k", "five");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);

    PlayerPrefs::SetInt("k", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 6);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeletionsArePersisted) {
    for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-there");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    // Everything stored goes, but what is set after DeleteAll is kept.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("d", 4);
    PlayerPrefs::SetInt("b", 1);  // same value as on disk before the wipe
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);

    // Deleted and set again before the save: the new value wins.
    PlayerPrefs::DeleteKey("d");
    PlayerPrefs::SetInt("d", 8);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 8);
}

TEST_F(PlayerPrefsTest, OnlySavedValuesReachTheFile) {
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetInt("unsaved", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PrefsDirTest, WorksInMemoryWithoutAFile) {
    EXPECT_EQ(PlayerPrefs::FilePath(), "");
    PlayerPrefs::SetInt("Coin", 30);
    PlayerPrefs::SetString("CURRENT_LANGUAGE", "English");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 30);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("Coin");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    // Opening starts from the file, not from what was set in memory.
    PlayerPrefs::Open(dir.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("CURRENT_LANGUAGE"));
    EXPECT_EQ(PlayerPrefs::FilePath(), dir.File("prefs.sqlite"));
}

// A file that cannot be opened is not damage: it is left where it is and nothing is lost.
TEST_F(PrefsDirTest, UnopenableStoreIsLeftAlone) {
    std::filesystem::create_directory(dir.File("prefs.sqlite"));
    engine::Debug::Capture log;
    PlayerPrefs::Open(dir.Path());
    EXPECT_TRUE(log.Contains("Cannot open the preference store " + dir.File("prefs.sqlite"))) << log.Text();
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("prefs.sqlite")));
    PlayerPrefs::SetInt("Coin", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
}

struct DamageCase {
    const char* name;
    std::function<void(const ScratchDir&)> damage;  // leaves a broken prefs.sqlite in the dir
};

void WriteGarbage(const ScratchDir& dir) { dir.Write("prefs.sqlite", "this is not a database, just some bytes\n"); }

void WriteForeignDatabase(const ScratchDir& dir) {
    std::filesystem::remove(dir.File("prefs.sqlite"));
    engine::SqliteDatabase db(dir.File("prefs.sqlite"));
    ASSERT_TRUE(db.Exec("CREATE TABLE scores (team TEXT, goals INTEGER); INSERT INTO scores VALUES ('a', 1);"));
}

// A real store whose table pages were overwritten: the header is fine, the contents are not.
void CorruptTablePages(const ScratchDir& dir) {
    PlayerPrefs::Open(dir.Path());
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    std::string bytes = dir.Read("prefs.sqlite");
    ASSERT_GT(bytes.size(), 4u * 4096);
    std::fill(bytes.begin() + 4096, bytes.begin() + 4 * 4096, '\xAB');
    dir.Write("prefs.sqlite", bytes);
}

class DamagedStoreTest : public PrefsDirTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheGameStartsOnDefaults) {
    GetParam().damage(dir);
    const std::string damagedBytes = dir.Read("prefs.sqlite");

    engine::Debug::Capture log;
    PlayerPrefs::Open(dir.Path());
    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(dir.Read(aside[0]), damagedBytes);
    EXPECT_TRUE(log.Contains("The preference store " + dir.File("prefs.sqlite") + " was damaged")) << log.Text();
    EXPECT_TRUE(log.Contains("moved it to " + dir.File(aside[0]))) << log.Text();
    EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);

    // The new store works.
    PlayerPrefs::SetInt("Coin", 30);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 30);
}

// A second damaged file in the same second must not replace the first one set aside.
TEST_P(DamagedStoreTest, EarlierDamagedCopiesAreKept) {
    for (int round = 1; round <= 2; ++round) {
        PlayerPrefs::Close();
        GetParam().damage(dir);
        PlayerPrefs::Open(dir.Path());
        EXPECT_EQ(AsideFiles().size(), size_t(round));
    }
}

// A log left by another database would be copied into the player's file when the store closes;
// the store and the log must be set aside as they were found.
TEST_F(PrefsDirTest, AForeignLogIsSetAsideWithTheStoreBeforeItIsReplayed) {
    PlayerPrefs::Open(dir.Path());
    PlayerPrefs::SetInt("Coin", 1234);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    {
        engine::SqliteDatabase foreign(dir.File("foreign.sqlite"));
        ASSERT_TRUE(foreign.Exec("PRAGMA journal_mode = WAL; CREATE TABLE scores (team TEXT); "
                                 "INSERT INTO scores VALUES ('a');"));
    }  // closes without folding its log in: the log stays beside it
    const std::string store = dir.Read("prefs.sqlite"), foreignLog = dir.Read("foreign.sqlite-wal");
    ASSERT_FALSE(foreignLog.empty());
    dir.Write("prefs.sqlite-wal", foreignLog);

    engine::Debug::Capture log;
    PlayerPrefs::Open(dir.Path());
    EXPECT_TRUE(log.Contains("was damaged")) << log.Text();
    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(dir.Read(aside[0]) == store);  // the player's values, untouched
    EXPECT_TRUE(dir.Read(aside[0] + "-wal") == foreignLog);
}

// A link in the store's place is refused: nothing is created where it points, and the game plays
// on with its settings in memory.
TEST_F(PrefsDirTest, SymbolicLinksAreNeverFollowed) {
    const struct {
        const char* name;
        const char* target;  // in a directory of its own
        bool targetExists;
    } links[] = {
        {"prefs.sqlite", "prefs.sqlite", false},  // dangling
        {"prefs.sqlite", "some-file", true},
        {"prefs.sqlite-wal", "log", false},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(std::string(link.name) + " -> " + link.target);
        ScratchDir elsewhere;
        if (link.targetExists) elsewhere.Write(link.target, "");
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        std::filesystem::create_symlink(elsewhere.File(link.target), dir.File(link.name));
        engine::Debug::Capture log;
        PlayerPrefs::Open(dir.Path());
        EXPECT_TRUE(log.Contains(dir.File(link.name) + " is a symbolic link, which the game never follows"))
            << log.Text();
        EXPECT_EQ(PlayerPrefs::FilePath(), "");
        PlayerPrefs::SetInt("Coin", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link.name)));
        const auto there = std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {});
        EXPECT_EQ(there, link.targetExists ? 1 : 0);  // nothing made beside the target
        if (link.targetExists) EXPECT_EQ(elsewhere.Read(link.target), "");
        EXPECT_TRUE(AsideFiles().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, DamagedStoreTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage},
                                           DamageCase{"ForeignDatabase", WriteForeignDatabase},
                                           DamageCase{"CorruptPages", CorruptTablePages}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
