// Command-line match choices: ranges named in the message, and kits that tell the teams apart.
#include <gtest/gtest.h>

#include "data/Content.h"
#include "data/ContentLoader.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "gameplay/MatchSetup.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/World.h"
#include "scenes/GameScenes.h"

using namespace Varnel::Dorvalo;
using Gameplay::MatchChoices;
using Gameplay::MatchSetup;

namespace {

// Checks MatchSetup in its two steps: Validate turns a bad choice into a message, and Write stores
// a valid one in DataStorage for the match to read. Both need the loaded content, so each test
// starts from a reset world with content loaded, made current and its scenes registered, in that
// order.
class MatchSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        ContentLoader::Result loaded = ContentLoader::Load(engine::ContentDirectory::Find());
        ASSERT_TRUE(loaded.Ok());
        ScriptableObjects::Content::SetMain(std::move(loaded.content));
        RegisterGameScenes(engine::ContentDirectory::Find());
    }
};

TEST_F(MatchSetupTest, OutOfRangeChoicesNameTheValidRange) {
    struct Case {
        MatchChoices choices;
        const char* error;
    };
    // The choices are team 1, team 2, stadium and minutes, by position. The last case sits on the
    // upper limits of stadium and minutes and must give an empty message.
    for (Case c : {Case{{57, 1, 1, 3}, "team 1 must be 0 to 56, got 57"},
                   Case{{0, -1, 1, 3}, "team 2 must be 0 to 56, got -1"},
                   Case{{0, 1, 8, 3}, "stadium must be 1 to 7, got 8"},
                   Case{{0, 1, 1, 0}, "minutes must be 1 to 90, got 0"},
                   Case{{0, 1, 7, 90}, ""}})
        EXPECT_EQ(MatchSetup::Validate(c.choices), c.error);
}

TEST_F(MatchSetupTest, WritesAFriendlyWithTheIdentitySquadAndDistinctShirts) {
    const auto& teams = ScriptableObjects::Content::Main().m_Teams;
    int clashes = 0;
    for (int a = 0; a < int(teams.size()); ++a) {
        for (int b = 0; b < int(teams.size()); ++b) {
            if (a == b) continue;
            MatchSetup::Write({a, b, 2, 5});
            const auto& store = ScriptableObjects::DataStorage::Main();
            const auto& home = teams[size_t(a)].OutfitMaterial[0].Shirt;
            const auto& away = teams[size_t(b)].OutfitMaterial[size_t(store.Team2Kit)].Shirt;
            // Adds up the three channel differences: shirts 0.04 apart on each channel give 0.12
            // and count as a clash, while 0.05 on each is about the limit.
            float d = std::abs(home.r - away.r) + std::abs(home.g - away.g) + std::abs(home.b - away.b);
            clashes += d < 0.15f;
        }
    }
    // With teams 0 to 56 there are 57 * 56 = 3192 ordered pairs, so a few clashes are tolerated.
    EXPECT_LT(clashes, 10) << "team 2's kit should rarely match team 1's shirt";
    MatchSetup::Write({3, 9, 2, 5});
    const auto& store = ScriptableObjects::DataStorage::Main();
    EXPECT_EQ(store.Team1ID, 3);
    EXPECT_EQ(store.Team2ID, 9);
    // Stadiums are chosen from 1 but stored from 0, so stadium 2 becomes field 1.
    EXPECT_EQ(store.Field, 1);
    EXPECT_EQ(store.MatchMaxTime, 5);
    EXPECT_EQ(store.MatchType, MatchTypes::Friendly);
    EXPECT_EQ(store.PlayerTeamPositions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
