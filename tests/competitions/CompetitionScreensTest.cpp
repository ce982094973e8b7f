// The competition screens as the menu scene builds them, on a test catalogue: league tables,
// the Orvanta League's groups and bracket, the reward and the coin screens, through their buttons.
#include <gtest/gtest.h>

#include "competitions/LeagueControl.h"
#include "competitions/LeagueTableMenuUI.h"
#include "competitions/OrvantaLeagueGraphMenuUI.h"
#include "competitions/RowData.h"
#include "competitions/TestCatalogue.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GuiTestFixture.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/competition/CompetitionScreens.h"
#include "support/TempPrefsDir.h"

namespace {
namespace M = Varnel::Dorvalo::MatchTypes;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
namespace CS = Varnel::Dorvalo::CompetitionScreens;
using Varnel::Dorvalo::UI::LeagueTableMenuUI;
using Varnel::Dorvalo::UI::OrvantaLeagueGraphMenuUI;

// Builds the competition screens on a test canvas, with one LeagueControl and one DataStorage
// behind them, and drives them by clicking named buttons. A test puts the store into some stage of
// a season, opens a page through Open, compares what the page shows with the store, then clicks
// and checks which panel is active and what was saved. Both stores are process-wide objects, so
// SetUp replaces them before each test; without that, coins or open seasons would leak from one
// test into the next. OrvantaScreen adds helpers that start a run and bring it to a chosen level.
class CompetitionScreens : public engine::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        engine::Random::InitState(5);
        SO::Content::SetMain(MakeTestCatalogue());
        SO::DataStorage::Main() = SO::DataStorage{};
        LeagueControl::Main() = LeagueControl{};
        // Replacing the store above also replaced these two pointers, so they are set after the
        // reset and before the screens are built.
        league().m_Contents = &SO::Content::Main();
        league().m_DataStorage = &SO::DataStorage::Main();
        engine::World::BeginBuild();
        engine::Transform* canvas = engine::UiBuilder::CreateCanvas("Menu")->transform();
        panels.m_MainMenuUI = engine::UiBuilder::Stretched("MainMenuUI", canvas)->gameObject();
        panels.m_MatchItemsMenuUI = engine::UiBuilder::Stretched("MatchItemsMenuUI", canvas)->gameObject();
        // The match items page starts hidden, so finding it active later proves that a button
        // opened it.
        panels.m_MatchItemsMenuUI->SetActive(false);
        CS::BuildLeagueTables(canvas, panels);
        CS::BuildOrvantaGraph(canvas, panels);
        CS::BuildReward(canvas, panels);
        panels.m_OrvantaLeagueEliminateMenuUI = CS::BuildElimination(canvas);
        CS::BuildCoinScreens(canvas, panels);
        // Wire comes after the Build calls because it works on the panels they have put into
        // `panels`.
        CS::Wire(panels);
        engine::World::EndBuild();
        Step();
    }
    static LeagueControl& league() { return LeagueControl::Main(); }
    static SO::DataStorage& store() { return SO::DataStorage::Main(); }
    // Hides the main menu as a change of page would, then runs one Step so that the page has had a
    // frame before a test reads its texts.
    void Open(engine::GameObject* page) {
        panels.m_MainMenuUI->SetActive(false);
        page->SetActive(true);
        Step();
    }
    // Uses activeInHierarchy, so a panel under a hidden page counts as not shown; the tests read
    // activeSelf where just the object's own switch matters.
    static bool Shown(const engine::GameObject* o) { return o->activeInHierarchy(); }

    TempPrefsDir prefs;
    CS::Panels panels;
};

TEST_F(CompetitionScreens, FreshSeasonShowsTheNextMatchZeroPointsAndOneHighlightedRow) {
    league().PersianLeague_PlayerTeamID = 4;
    league().CreatePersianLeague();
    league().HaveSavedPersianLeague = true;
    store().MatchType = M::PersianLeague;
    Open(panels.m_PersianLeagueTableMenuUI);
    auto* table = panels.m_PersianLeagueTableMenuUI->GetComponent<LeagueTableMenuUI>();
    EXPECT_TRUE(Shown(table->NextMatchPanel));
    EXPECT_EQ(table->TeamNames[0]->text, "Club 4");
    // Slot 0 is the human's club and the opponent of matchday n sits in slot n + 1, so a new
    // season starts against slot 1.
    EXPECT_EQ(table->TeamNames[1]->text, "Club " + std::to_string(league().PersianLeague_Teams1[1]));
    // With equal points the human's row may stand anywhere, so it is found by its highlight; the
    // count rules out none or two.
    int highlighted = 0;
    for (auto* row : table->m_TableData) {
        EXPECT_EQ(row->Text_TeamScore->text, "0");
        highlighted += row->m_Highlighted ? 1 : 0;
        if (row->m_Highlighted) EXPECT_EQ(row->Text_TeamName->text, "Club 4");
    }
    EXPECT_EQ(highlighted, 1);

    // Play: the matchday's two clubs go to the match items screen.
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnNext"));
    EXPECT_EQ(store().Team1ID, 4);
    EXPECT_EQ(store().Team2ID, league().PersianLeague_Teams1[1]);
    EXPECT_TRUE(panels.m_MatchItemsMenuUI->activeSelf());
    EXPECT_FALSE(panels.m_PersianLeagueTableMenuUI->activeSelf());
}

TEST_F(CompetitionScreens, FinishedSeasonHidesTheNextMatchAndEndsInTheRewardOrClosesTheSeason) {
    struct Case {
        bool humanTops;
        const char* expectedScreen;
    };
    for (const Case c : {Case{true, "CupRewardMenuUI"}, Case{false, "MainMenuUI"}}) {
        league().PremierLeague_PlayerTeamID = kTestPremierClubs[0];
        league().CreatePremierLeague();
        league().HaveSavedPremierLeague = true;
        league().PremierLeague_Level = 7;
        // The human's club is slot 0: 21 against 3 puts it first, while the second set gives the
        // lead to slot 1.
        league().PremierLeague_Scores = c.humanTops ? LeagueControl::Slots{21, 3, 3, 3, 3, 3, 3, 3}
                                                    : LeagueControl::Slots{3, 21, 3, 3, 3, 3, 3, 3};
        // The scores were written straight into the store, not through a matchday, so the row
        // order is worked out from them here.
        league().SortTeams_PremierLeague();
        store().MatchType = M::PremierLeague;
        Open(panels.m_PremierLeagueTableMenuUI);
        auto* table = panels.m_PremierLeagueTableMenuUI->GetComponent<LeagueTableMenuUI>();
        EXPECT_FALSE(Shown(table->NextMatchPanel));
        EXPECT_FALSE(Shown(table->NewLeagueButton));
        EXPECT_TRUE(table->m_TableData[0]->m_Highlighted == c.humanTops);
        ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnNext"));
        Step();
        engine::GameObject* shown = engine::GameObject::Find(c.expectedScreen);
        ASSERT_NE(shown, nullptr) << c.expectedScreen;
        // A champion's season stays open until the reward is taken; any other finish closes it.
        EXPECT_EQ(league().HaveSavedPremierLeague, c.humanTops);
        // Puts the panels back by hand, because the champion's case leaves the reward page open
        // and the next case starts from the main menu.
        panels.m_CupRewardMenuUI->SetActive(false);
        panels.m_MainMenuUI->SetActive(true);
    }
}

TEST_F(CompetitionScreens, NewSeasonClosesOnlyThatLeagueAndSavesIt) {
    league().PersianLeague_PlayerTeamID = 2;
    league().CreatePersianLeague();
    league().HaveSavedPersianLeague = true;
    // The second open flag is the control: closing the Persian season must leave it set, in memory
    // and in the file.
    league().HaveSavedOrvantaLeague = true;
    const auto teams = league().PersianLeague_Teams1;
    Open(panels.m_PersianLeagueTableMenuUI);
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnNewLeague"));
    EXPECT_FALSE(league().HaveSavedPersianLeague);
    EXPECT_TRUE(league().HaveSavedOrvantaLeague);
    EXPECT_EQ(league().PersianLeague_Teams1, teams);  // the old arrays stay until the next creation
    EXPECT_TRUE(panels.m_MainMenuUI->activeSelf());
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedPersianLeague"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedOrvantaLeague"), 1);
}

class OrvantaScreen : public CompetitionScreens {
protected:
    // Creates a run for `club` and marks it as open. The level is left to the caller, who then
    // calls CalculateNextMatch_OrvantaLeague to get the opponent that fits it.
    void StartRun(int club) {
        league().OrvantaLeague_PlayerTeamID = club;
        league().CreateOrvantaLeague();
        league().HaveSavedOrvantaLeague = true;
        store().MatchType = M::OrvantaLeague;
    }
    // The bracket as it stands when the human has reached `level`.
    void ReachLevel(int level) {
        // Levels 3 to 6 are the four knockout rounds, each filled from the one before, so they are
        // run in order. ReachLevel(7) fills the four and then sets 7, for which nothing is left to
        // draw.
        for (int l = 3; l <= std::min(level, 6); ++l) {
            league().OrvantaLeague_Level = l;
            league().CalculateNextLevel_OrvantaLeague();
        }
        league().OrvantaLeague_Level = level;
        league().CalculateNextMatch_OrvantaLeague();
    }
    OrvantaLeagueGraphMenuUI* graph() { return panels.m_OrvantaLeagueGraphMenuUI->GetComponent<OrvantaLeagueGraphMenuUI>(); }
    // An anchored position is relative to the parent, so equal places mean the same spot just for
    // objects laid out under the same parent.
    static engine::Vector2 Place(const engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
};

TEST_F(OrvantaScreen, GroupStageShowsTheGroupsWithTheMarkerOnTheHumansClub) {
    StartRun(29);  // group 5 (IDs 28..31), third flag of its panel
    league().OrvantaLeague_Level = 2;
    league().OrvantaLeague_PlayerTeamScore = 3;
    league().CalculateNextMatch_OrvantaLeague();
    Open(panels.m_OrvantaLeagueGraphMenuUI);
    auto* g = graph();
    EXPECT_TRUE(Shown(g->GroupScorePanel));
    EXPECT_FALSE(Shown(g->ChartPanel));
    EXPECT_EQ(g->PlayerTeamScoreText->text, "3");
    // The Orvanta IDs start at 16, so club 29 has index 29 - 16 = 13: flag 13 is its flag and 13 /
    // 4 = 3 its panel. The parent is checked first, since the places compared next are relative to
    // it.
    EXPECT_EQ(g->GroupPlayerTeam->transform()->parent(), g->GroupPanels[3]->transform());
    EXPECT_EQ(Place(g->GroupPlayerTeam), Place(g->GroupTeamFlag[13]));
    // The others in 28..31 are 28, 30 and 31; level 2, counted from 0, meets the last of them.
    EXPECT_EQ(g->TeamNames[1]->text, "Club 31");  // the third group match
}

TEST_F(OrvantaScreen, BracketFillsOnlyTheRoundsReachedAndTheWinnerSlotAtTheEnd) {
    StartRun(20);
    ReachLevel(3);
    Open(panels.m_OrvantaLeagueGraphMenuUI);
    auto* g = graph();
    EXPECT_FALSE(Shown(g->GroupScorePanel));
    EXPECT_TRUE(Shown(g->ChartPanel));
    // The 31 flags run round by round: 0..15 the last sixteen, 16..23 the quarter-finals, 24..27
    // the semi-finals, 28 and 29 the final, 30 the winner. At level 3 just the first sixteen are
    // known.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(g->ChartTeamFlags[size_t(i)]->enabled()) << i;
    for (int i = 16; i < 31; ++i) EXPECT_FALSE(g->ChartTeamFlags[size_t(i)]->enabled()) << i;

    // The page is closed while the bracket moves on, so that the second Open shows it afresh with
    // the new state.
    panels.m_OrvantaLeagueGraphMenuUI->SetActive(false);
    ReachLevel(7);
    Open(panels.m_OrvantaLeagueGraphMenuUI);
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(g->ChartTeamFlags[size_t(i)]->enabled()) << i;
    // Level 7 lies past the final, so the marker stands on the winner's flag and no next match is
    // offered.
    EXPECT_EQ(Place(g->ChartPlayerTeam), Place(g->ChartTeamFlags[30]));
    EXPECT_FALSE(Shown(g->NextMatchPanel));
    // The run is won: its next action is the reward, which closes it and pays 200, saved.
    store().Coin = 10;
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnNext"));
    Step();
    ASSERT_TRUE(Shown(panels.m_CupRewardMenuUI));
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnContinue"));
    EXPECT_FALSE(league().HaveSavedOrvantaLeague);
    // 10 + 200 = 210: starting with some coins shows that the prize is added to them and does not
    // replace them.
    EXPECT_EQ(store().Coin, 210);
    EXPECT_TRUE(panels.m_MainMenuUI->activeSelf());
    EXPECT_TRUE(panels.m_CoinReceiveMenuUI->activeSelf());
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 210);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedOrvantaLeague"), 0);
}

TEST_F(CompetitionScreens, DesktopVideoOfferPaysFiftyAtOnceAndTheNoticeClosesBoth) {
    panels.m_CoinMenuUI->SetActive(true);
    Step();
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnCoinPack"));
    // SetUp leaves the store at 0 coins, and the 50 must be there right after the click, before
    // another Step.
    EXPECT_EQ(store().Coin, 50);
    EXPECT_TRUE(panels.m_CoinReceiveMenuUI->activeSelf());
    Step();
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("Yes"));
    EXPECT_FALSE(panels.m_CoinReceiveMenuUI->activeSelf());
    EXPECT_FALSE(panels.m_CoinMenuUI->activeSelf());
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 50);
}

}  // namespace
