// On its first frame the loader fills both shared stores from the preference store.
#include <gtest/gtest.h>

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "data/DataStorageLoader.h"
#include "support/ScratchDir.h"
#include "platform/prefs/PlayerPrefs.h"

using Varnel::Dorvalo::DataStorageLoader;
using Varnel::Dorvalo::ScriptableObjects::DataStorage;

// Puts three values into the preferences, calls Start by hand as the first frame would, and checks
// that this one call fills both the progress store and the league store. The preferences are
// closed before the checks, so the values must already have been copied into the two objects.
TEST(DataStorageLoader, FirstFrameLoadsProgressAndCompetitionStores) {
    ScratchDir dir;
    engine::PlayerPrefs::Open(dir.Path());
    engine::PlayerPrefs::SetInt("Coin", 77);
    engine::PlayerPrefs::SetInt("Field", 5);
    engine::PlayerPrefs::SetInt("HaveSavedPersianLeague", 1);

    DataStorage storage;
    LeagueControl league;
    DataStorageLoader loader;
    loader.m_DataStorage = &storage;
    loader.m_LeagueControl = &league;
    loader.Start();
    engine::PlayerPrefs::Close();

    EXPECT_EQ(storage.Coin, 77);
    EXPECT_EQ(storage.Field, 5);
    EXPECT_TRUE(league.HaveSavedPersianLeague);
}
