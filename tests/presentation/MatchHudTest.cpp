// The match heads-up display in a real stadium scene, headless: the ninety-minute clock, the
// scores, flags and score-bar theme, the controlled footballer's card in both languages, the
// pause button and the hidden test buttons through the script click; and the older overlay.
#include <string>

#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/MatchGUI.h"
#include "presentation/MatchUI.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

namespace L = Varnel::Dorvalo::Localization;

// Covers two match displays: the canvas HUD and the older overlay drawn through GUI commands.
// Their text and theme rules are checked as plain functions first, then in a loaded stadium match.
// There a test changes the match or the player, steps a frame and reads what the display shows,
// because the displays pick up new values as frames run. Button clicks are the exception, with
// results checked straight after the click. The current language is shared state and goes back to
// English after each HUD test.
TEST(MatchClockTest, TheClockMapsTheRealMatchOntoNinetyMinutes) {
    struct Case {
        float left, limit;
        const char* text;
    };
    // The time played is scaled to 90 minutes. With 179 of 180 left, 1 / 180 * 90 is half a
    // minute, "00 : 30"; with 100.5 left, 79.5 s played gives 39.75 minutes, "39 : 45".
    const Case cases[] = {
        {180, 180, "00 : 00"}, {179, 180, "00 : 30"}, {90, 180, "45 : 00"}, {0, 180, "90 : 00"},
        {100.5f, 180, "39 : 45"}, {299, 300, "00 : 18"}, {1, 300, "89 : 42"},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::MatchUI::ClockText(c.left, c.limit), c.text) << c.left << " of " << c.limit;
}

TEST(MatchClockTest, TheScoreBarThemeFollowsTheKindOfMatch) {
    namespace MT = Varnel::Dorvalo::MatchTypes;
    // Friendly and Daily share bar 0. A kind without a theme, such as 6 or -1, gives -1, which is
    // no index into the bars.
    const std::pair<int, int> cases[] = {{MT::Friendly, 0}, {MT::OrvantaLeague, 1}, {MT::PersianLeague, 2},
                                         {MT::Daily, 0},    {MT::PremierLeague, 3}, {MT::LaLiga, 4},
                                         {6, -1},           {-1, -1}};
    for (const auto& [type, bar] : cases) EXPECT_EQ(UI::MatchUI::ScoreBarIndex(type), bar) << type;
}

TEST(MatchOverlayTextTest, TheOverlayShowsTeamTwoFirstAndTheRealSecondsLeft) {
    // Team one's score is the first argument but is written last.
    EXPECT_EQ(MatchGUI::ScoreText(1, 0), "0-1");
    EXPECT_EQ(MatchGUI::ScoreText(3, 2), "2-3");
    EXPECT_EQ(MatchGUI::RemainingText(125), "2:05");
    // Part seconds are cut, not rounded, and the seconds keep two digits.
    EXPECT_EQ(MatchGUI::RemainingText(9.5f), "0:09");
    EXPECT_EQ(MatchGUI::RemainingText(600), "10:00");
}

class MatchHud : public StadiumMatch {
protected:
    void TearDown() override {
        L::SetCurrentLanguage(L::English);
        StadiumMatch::TearDown();
    }
    // A test that wants a certain MatchType sets it before calling this, so that it is in place
    // when the stadium loads and the HUD runs its first frame.
    void StartMatch() {
        Load();
        SkipIntro();
        Step(1);  // the HUD's first frame
        ui = match->m_MatchUI->GetComponent<UI::MatchUI>();
        ASSERT_NE(ui, nullptr);
    }
    // InControlPlayer must be a real slot here: -1, which means nobody, would turn into a huge
    // index in the cast. Take the player before control is cleared.
    Player* Controlled() const { return match->Team1->Players[size_t(match->Team1->InControlPlayer)]; }

    UI::MatchUI* ui = nullptr;
};

TEST_F(MatchHud, ShowsTheClockTheScoresTheFlagsAndTheControlledFootballer) {
    SO::DataStorage::Main().MatchType = Varnel::Dorvalo::MatchTypes::PremierLeague;
    StartMatch();
    EXPECT_TRUE(match->m_MatchUI->activeInHierarchy());
    EXPECT_EQ(ui->m_ScoreBar->sprite, ui->m_ScoreBars[3]);
    EXPECT_EQ(ui->TeamLogo1->sprite, GeneralHelper::TeamFlag(*match->Team1->MyTeamData));
    EXPECT_EQ(ui->TeamLogo2->sprite, GeneralHelper::TeamFlag(*match->Team2->MyTeamData));
    EXPECT_EQ(ui->MatchTime->text, "00 : 00");
    EXPECT_EQ(ui->TeamScores[0]->text, "0");

    // MatchTime counts the seconds left, so 179 is one second into the match. The new values reach
    // the labels only with the next step.
    match->MatchTime = 179;
    match->Team2->Score = 3;
    Step(1);
    EXPECT_EQ(ui->MatchTime->text, "00 : 30");
    EXPECT_EQ(ui->TeamScores[1]->text, "3");

    Player* player = Controlled();
    EXPECT_EQ(ui->PlayerName->text, player->PlayerName);
    EXPECT_NE(ui->PlayerImage->sprite, nullptr);
    player->SprintPower = 0.4f;
    Step(1);
    EXPECT_FLOAT_EQ(ui->PlayerPowerBar->fillAmount, 0.4f);

    // The name follows a language switch on the next frame, without reloading the HUD.
    L::SetCurrentLanguage(L::Farsi);
    Step(1);
    EXPECT_EQ(ui->PlayerName->text, player->PlayerFarsiName);
}

TEST_F(MatchHud, WithNobodyUnderControlTheCardKeepsTheLastFootballer) {
    StartMatch();
    Player* last = Controlled();
    const auto picture = ui->PlayerImage->sprite;
    const float bar = ui->PlayerPowerBar->fillAmount;
    match->Team1->InControlPlayer = -1;
    // Half of what the bar shows, so a card still following him would change.
    last->SprintPower = bar / 2;
    Step(1);
    match->Team1->InControlPlayer = -1;  // the team may hand control on within a frame
    Step(1);
    EXPECT_EQ(ui->PlayerName->text, last->PlayerName);
    EXPECT_EQ(ui->PlayerImage->sprite, picture);
    EXPECT_FLOAT_EQ(ui->PlayerPowerBar->fillAmount, bar);
}

TEST_F(MatchHud, AnUnknownKindOfMatchLeavesTheAuthoredBar) {
    // 9 has no theme, so the bar keeps the sprite it was authored with, which is entry 0.
    SO::DataStorage::Main().MatchType = 9;
    StartMatch();
    EXPECT_EQ(ui->m_ScoreBar->sprite, ui->m_ScoreBars[0]);
}

TEST_F(MatchHud, ThePauseButtonPausesThroughAScriptClickAndTheTestButtonsStayHidden) {
    StartMatch();
    EXPECT_FALSE(engine::CanvasSystem::ClickButton("BtnTestWin")) << "hidden in the game";
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnPause"));
    // No frame is stepped after the click: the button's handler has run by the time ClickButton
    // returns.
    EXPECT_TRUE(match->Pause);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_FALSE(match->m_MatchUI->activeSelf());
    EXPECT_EQ(Played("Click"), 1);
    EXPECT_FALSE(engine::CanvasSystem::ClickButton("BtnPause")) << "the HUD is gone with the pause";

    match->ResumeGame();
    // The buttons sit under one inactive parent, and waking it is enough to make them clickable.
    match->m_MatchUI->transform()->Find("TestButtons")->gameObject()->SetActive(true);
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnTestWin"));
    EXPECT_EQ(match->Team1->Score, 2);
    EXPECT_EQ(match->Team2->Score, 0);
    EXPECT_FLOAT_EQ(match->MatchTime, UI::MatchUI::TestEndSeconds);
}

TEST_F(MatchHud, TheOlderOverlayShowsTheIntroBannerThenTeamTwosScoreFirstAndTheRealTimeLeft) {
    Load();
    auto* overlay = engine::GameObject::Create("MatchGUI")->AddComponent<MatchGUI>();
    // The overlay is given the addresses of these textures, so they must live through the steps
    // below. The address also tells the banner's draw command from the others.
    engine::Texture2D banner(2, 2), back(2, 2);
    overlay->TeamBar = &banner;
    overlay->ScoreBack1 = &back;
    EXPECT_EQ(MatchGUI::GeneralMatchGUI, overlay);
    // Collects the text of the whole last GUI pass, in drawing order, so a Step has to come first
    // and text from any other object is included.
    const auto labels = [] {
        std::vector<std::string> texts;
        for (const engine::GuiCommand& c : engine::GUI::Commands())
            if (c.kind == engine::GuiCommand::Kind::Text) texts.push_back(c.text);
        return texts;
    };
    // Gives the first command that passes, or null. The result points into the GUI's command list,
    // so it is read before the next Step. The parameter hides the fixture's own match inside the
    // lambda.
    const auto find = [](auto&& match) -> const engine::GuiCommand* {
        for (const engine::GuiCommand& c : engine::GUI::Commands())
            if (match(c)) return &c;
        return nullptr;
    };
    Step(2);
    EXPECT_EQ(labels(), std::vector<std::string>{"Touch to Skip"});
    const engine::GuiCommand* bar = find([&](const engine::GuiCommand& c) { return c.texture == &banner; });
    ASSERT_NE(bar, nullptr);
    // On a 1280 by 720 screen the banner spans the full width from y 396 and is 72 high.
    EXPECT_EQ(bar->rect, engine::Rect(0, 0.55f * 720, 1280, 0.1f * 720));
    const engine::GuiCommand* prompt = find([](const engine::GuiCommand& c) { return c.text == "Touch to Skip"; });
    // 0.035 * 1280 is 44.8, cut to 44.
    EXPECT_EQ(prompt->textStyle.pixelSize, int(0.035f * 1280));

    engine::GameObject::Find("RestartPrompt")->SetActive(false);  // the kick-off's own line
    SkipIntro();
    match->Team1->Score = 1;
    match->MatchTime = 9.5f;
    Step(1);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(labels(), (std::vector<std::string>{"0-1", "0:09"}));
    match->StartState(GameStates::Out);  // a ball over the touch line: the overlay steps aside
    Step(1);
    // Confirms that the match is still in Out after the step, so the empty list below belongs to
    // that state.
    ASSERT_EQ(match->GameState, GameStates::Out);
    EXPECT_TRUE(labels().empty()) << testing::PrintToString(labels());
}

}  // namespace
}  // namespace StadiumTest
