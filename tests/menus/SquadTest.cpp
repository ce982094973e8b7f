// The squad screen: swapping two slots, and starting afresh each time it opens.
#include "menus/MenuSceneFixture.h"
#include "menus/SquadMenuUI.h"

namespace MenuTest {
namespace {

// Clicks through from the main menu to the squad screen and checks the order and formation kept in
// the shared store. OpenItems stops at the match items, so each test needs one more BtnNext.
// Identity is the untouched order, slot i holding footballer i, which reopening the screen must
// bring back.
const std::vector<int> Identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(MenuScene, SelectingTwoSlotsSwapsTheirFootballers) {
    OpenItems();
    Click("BtnNext");
    auto* squad = ui->m_SquadMenuUI->GetComponent<UI::SquadMenuUI>();
    Click("BtnPlayer3");
    EXPECT_EQ(squad->SelectedPos, 3);
    EXPECT_TRUE(squad->SelectImage->gameObject()->activeSelf());
    Click("BtnPlayer7");
    std::vector<int> swapped = Identity;
    std::swap(swapped[3], swapped[7]);
    EXPECT_EQ(store.PlayerTeamPositions, swapped);
    EXPECT_EQ(squad->SelectedPos, -1);
    // After the swap slot 3 shows the name of the team's footballer 7.
    EXPECT_EQ(TextOf("BtnPlayer3/PlayerName3"), SO::Content::Main().m_Teams[size_t(store.Team1ID)].Players[7].PlayerName);
    Click("BtnPlayer5");
    Click("BtnPlayer5");  // the selected slot again: no change, selection cleared
    EXPECT_EQ(store.PlayerTeamPositions, swapped);
    EXPECT_FALSE(squad->SelectImage->gameObject()->activeSelf());
}

TEST_F(MenuScene, LeavingWithBackAndReturningResetsFormationAndOrder) {
    OpenItems();
    Click("BtnNext");
    // Moves both formation and order off their defaults, so the reset can be seen.
    Click("BtnFormation2");
    Click("BtnPlayer1");
    Click("BtnPlayer9");
    EXPECT_EQ(store.PlayerTeamFormation, 2);
    Click("BtnBack");
    EXPECT_TRUE(Shown(ui->m_MatchItemsMenuUI));
    Click("BtnNext");
    EXPECT_EQ(store.PlayerTeamFormation, 0);
    EXPECT_EQ(store.PlayerTeamPositions, Identity);
}

}  // namespace
}  // namespace MenuTest
