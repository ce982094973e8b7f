// A clean world with the game's real language tables, English current; English again after.
#pragma once
#include <gtest/gtest.h>

#include "localization/CurrentLanguage.h"
#include "platform/core/World.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/prefs/PlayerPrefs.h"

namespace LocalizationTest {

namespace L = Varnel::Dorvalo::Localization;

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

    static void Restore() {
        engine::World::Reset();
        engine::PlayerPrefs::Close();  // in memory: nothing reaches a real store
        engine::LocalizationLibrary::Clear();
        engine::LocalizationLibrary::EnsureLoaded();
        L::SetCurrentLanguage(L::English);
    }
};

}  // namespace LocalizationTest
