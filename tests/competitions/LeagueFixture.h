// A competition store wired to a test catalogue and a progress store, saving into a temporary
// preference file.
#pragma once
#include <gtest/gtest.h>

#include "competitions/LeagueControl.h"
#include "support/TempPrefsDir.h"
#include "competitions/TestCatalogue.h"
#include "data/DataStorage.h"
#include "platform/math/Random.h"

class LeagueFixture : public ::testing::Test {
protected:
    LeagueFixture() {
        Wire(league_);
        engine::Random::InitState(1234);
    }

    void Wire(LeagueControl& league) {
        league.m_Contents = &catalogue_;
        league.m_DataStorage = &storage_;
    }

    TempPrefsDir prefs_;
    Varnel::Dorvalo::ScriptableObjects::Content catalogue_ = MakeTestCatalogue();
    Varnel::Dorvalo::ScriptableObjects::DataStorage storage_;
    LeagueControl league_;
};
