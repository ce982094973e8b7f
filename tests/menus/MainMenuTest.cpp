// The main menu's first-frame steps and the friendly chooser's team stepping.
#include "menus/FreindlyTeamMenuUI.h"
#include "menus/MainMenuUI.h"
#include "menus/TeamSelectPanel.h"
#include "menus/MenuSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/GameSettings.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "presentation/MusicPlayer.h"

namespace MenuTest {
namespace {

engine::DeviceClock::Time Day(int dayOfMonth, int dayOfYear) { return {dayOfMonth, dayOfYear, 12, 0}; }

// The calendar entry is the day of the month modulo 30; the tile hides once today's match is played.
TEST_F(MenuScene, DailyMatchTileFollowsTheDeviceDate) {
    struct Case {
        int dayOfMonth, dayOfYear, lastPlayed;
        int index;
        bool tileShown;
    };
    for (Case c : {Case{30, 120, 0, 0, true}, Case{31, 121, 0, 1, true}, Case{5, 36, 36, 5, false},
                   Case{6, 37, 36, 6, true}}) {
        engine::DeviceClock::SetOverride(Day(c.dayOfMonth, c.dayOfYear));
        store.LastDailyMatch_Year = c.lastPlayed;
        OpenMenu();
        EXPECT_EQ(store.DailyMatch, c.index) << c.dayOfMonth;
        EXPECT_EQ(store.DailyMatch_Year, c.dayOfYear);
        const auto* menu = ui->m_MainMenuUI->GetComponent<UI::MainMenuUI>();
        EXPECT_EQ(Shown(menu->m_DailyMatchPanel), c.tileShown) << c.dayOfMonth;
    }
}

TEST_F(MenuScene, DailyMatchButtonSetsTheDaysTeamsAndOpensTheItems) {
    engine::DeviceClock::SetOverride(Day(12, 100));
    OpenMenu();
    Click("BtnDailyMatch");
    const SO::DailyMatch& daily = SO::Content::Main().m_DailyMatches[12];
    EXPECT_EQ(store.MatchType, 3);
    EXPECT_EQ(store.Team1ID, daily.m_Team1);
    EXPECT_EQ(store.Team2ID, daily.m_Team2);
    EXPECT_TRUE(Shown(ui->m_MatchItemsMenuUI));
    EXPECT_EQ(TextOf("m_MatchTime"), "3 Mins");
}

TEST_F(MenuScene, OnlyTheFirstStartOpensTheTutorialInTutorialMode) {
    store.m_FirstTimeInGame = 0;
    OpenMenu();
    EXPECT_TRUE(store.TutModeEnabled);
    EXPECT_TRUE(Shown(ui->m_TutorialUI));
    EXPECT_FALSE(Shown(ui->m_MainMenuUI));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("m_FirstTimeInGame"), 1);  // saved at once
    OpenMenu();
    EXPECT_FALSE(store.TutModeEnabled);
    EXPECT_TRUE(Shown(ui->m_MainMenuUI));
}

// Buttons whose screens are missing are not offered: nothing on the menu leads nowhere.
// The loudest sample of the next tenth of a second the device would be given.
float LoudestAhead() {
    std::vector<float> stereo(2 * engine::AudioEngine::SampleRate / 10);
    engine::AudioEngine::RenderMix(stereo.data(), int(stereo.size() / 2));
    float peak = 0;
    for (float s : stereo) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The menu's music plays from the start, and both the sound button and the music volume reach it.
TEST_F(MenuScene, MenuMusicPlaysAndAnswersTheSoundButtonAndTheMusicVolume) {
    using Varnel::Dorvalo::ScriptableObjects::GameSettings;
    OpenMenu();
    ASSERT_NE(MusicPlayer::Current, nullptr);
    const engine::AudioSource* music = MusicPlayer::Current->MyAudio;
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->clip, MusicPlayer::Current->Musics[0]);
    EXPECT_GT(LoudestAhead(), 0.01f) << "heard";

    Click("BtnMuteMusic");
    EXPECT_EQ(LoudestAhead(), 0.0f) << "sound off";
    Click("BtnMuteMusic");
    EXPECT_GT(LoudestAhead(), 0.01f) << "sound on again";

    GameSettings::SetMusicVolume(0);
    EXPECT_EQ(LoudestAhead(), 0.0f) << "music volume 0";
    EXPECT_TRUE(music->isPlaying()) << "still playing, only silent";
    GameSettings::SetMusicVolume(GameSettings::MaxVolume);
    EXPECT_GT(LoudestAhead(), 0.01f);
    engine::AudioListener::volume = 1;
}

TEST_F(MenuScene, EveryShowingMainMenuButtonOpensAScreen) {
    OpenMenu();
    std::vector<engine::Button*> buttons;
    ui->m_MainMenuUI->GetComponentsInChildren(buttons);
    std::vector<std::string> names;  // each click below rebuilds the scene
    for (engine::Button* button : buttons) names.push_back(button->gameObject()->name);
    ASSERT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        if (name == "BtnExit" || name == "BtnMuteMusic" || name == "BtnChangeLanguage") continue;  // a dialog, toggles
        OpenMenu();
        Click(name);
        EXPECT_FALSE(Shown(ui->m_MainMenuUI) && engine::CanvasSystem::ShownPanels().size() == 1) << name << " led nowhere";
    }
    OpenMenu();
    Click("BtnExit");
    EXPECT_TRUE(Shown(ui->m_RateQuestionMenuUI));
}

TEST_F(MenuScene, FriendlyPickersWrapAtBothEndsAndWriteBothTeamsEitherWay) {
    OpenMenu();
    Click("BtnFriendlyMatch");
    auto* chooser = ui->m_FriendlyTeamMenuUI->GetComponent<UI::FreindlyTeamMenuUI>();
    EXPECT_EQ(chooser->m_TeamPanels[0]->TeamNum, 0);
    EXPECT_EQ(chooser->m_TeamPanels[1]->TeamNum, 1);  // not a team against itself
    Click("TeamSelectPanel0/BtnLeft");
    EXPECT_EQ(chooser->m_TeamPanels[0]->TeamNum, 56);
    EXPECT_EQ(TextOf("TeamSelectPanel0/TeamCountText"), "57 / 57");
    Click("TeamSelectPanel0/BtnRight");
    EXPECT_EQ(chooser->m_TeamPanels[0]->TeamNum, 0);
    Click("TeamSelectPanel1/BtnRight");
    EXPECT_EQ(TextOf("TeamSelectPanel1/TeamTitle"), SO::Content::Main().m_Teams[2].Name);
    Click("BtnBack");
    EXPECT_EQ(store.Team1ID, 0);
    EXPECT_EQ(store.Team2ID, 2);
    EXPECT_TRUE(Shown(ui->m_MainMenuUI));
}

// The competitions' ranges as the scenes set them: Persian league 0-15, Orvanta League 16-39,
// the two national leagues through their eight flagged clubs.
TEST_F(MenuScene, CompetitionPickersStepWithinTheirClubs) {
    struct Case {
        int matchType, first, last;
    };
    OpenMenu();
    auto* panel = ui->m_FriendlyTeamMenuUI->GetComponent<UI::FreindlyTeamMenuUI>()->m_TeamPanels[0];
    for (Case c : {Case{2, 0, 15}, Case{1, 16, 39}, Case{4, 0, 7}, Case{5, 0, 7}}) {
        store.MatchType = c.matchType;
        panel->Start();
        EXPECT_EQ(panel->TeamNum, c.first) << c.matchType;
        panel->BtnLeft();
        EXPECT_EQ(panel->TeamNum, c.last) << c.matchType;
        panel->BtnRight();
        EXPECT_EQ(panel->TeamNum, c.first) << c.matchType;
    }
    store.MatchType = 4;
    panel->Start();
    for (int i = 0; i < 8; ++i, panel->BtnRight())
        EXPECT_TRUE(SO::Content::Main().m_Teams[size_t(panel->TeamId())].PremierLeague);
}

}  // namespace
}  // namespace MenuTest
