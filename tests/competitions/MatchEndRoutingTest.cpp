// The match-end screen on a real stadium: coins by match type and result, the routing of each
// kind of match, the continue button that routes once, and the Orvanta elimination.
#include <gtest/gtest.h>

#include "competitions/LeagueControl.h"
#include "competitions/MatchEndMenuUI.h"
#include "competitions/MatchPayout.h"
#include "data/MatchTypes.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/StadiumFixture.h"
#include "services/HouseAdService.h"
#include "services/ServiceCard.h"
#include "support/TempPrefsDir.h"

namespace {
using namespace StadiumTest;
namespace M = Varnel::Dorvalo::MatchTypes;
using Varnel::Dorvalo::MatchPayout;
using engine::NetworkReachability;

// Checks what a finished match pays and which scene follows it. The first test asks the payout
// rule directly. The others prepare the shared league and storage, let EndMatch load a stadium and
// end the match at a chosen score, then continue through the button or Next and step frames so the
// routing can happen. Stub scenes write their name into loaded, so an empty string means that no
// scene change took place, and reopening the preferences shows what was saved. ExtraTimeVideo
// reuses this fixture on a touch platform for the extra-time offer.
TEST(MatchPayoutTest, CoinsByMatchTypeAndResult) {
    struct Case {
        int type, s1, s2;
        bool known;
        const char* text;
        int coins;
    };
    // The league rows pay 30 whatever the score: 0:3, 1:1 and 4:0 all give "+30". A friendly pays
    // 30, 20 or 0 by result. A daily match pays 100 for a win and 30 otherwise, and that 30 is
    // written without a plus sign. Types 6 and -1 are unknown and give an empty text and no coins.
    const Case cases[] = {
        {M::Friendly, 2, 1, true, "+30", 30},      {M::Friendly, 2, 2, true, "+20", 20},
        {M::Friendly, 0, 1, true, "0", 0},         {M::OrvantaLeague, 0, 3, true, "+30", 30},
        {M::PersianLeague, 0, 3, true, "+30", 30}, {M::PremierLeague, 1, 1, true, "+30", 30},
        {M::LaLiga, 4, 0, true, "+30", 30},        {M::Daily, 2, 0, true, "+100", 100},
        {M::Daily, 1, 1, true, "30", 30},          {M::Daily, 0, 2, true, "30", 30},
        {6, 3, 0, false, "", 0},                   {-1, 0, 0, false, "", 0},
    };
    for (const Case& c : cases) {
        const MatchPayout p = MatchPayout::For(c.type, c.s1, c.s2);
        EXPECT_EQ(p.known, c.known) << "type " << c.type << " " << c.s1 << ":" << c.s2;
        EXPECT_EQ(p.text, c.text) << "type " << c.type << " " << c.s1 << ":" << c.s2;
        EXPECT_EQ(p.coins, c.coins) << "type " << c.type << " " << c.s1 << ":" << c.s2;
    }
}

// The fixture changes process-wide state: the scene registry, the reachability mode, the shared
// league and the advert service. Whatever SetUp replaces there, TearDown must put back or reset,
// or later tests would inherit it.
class MatchEndRouting : public StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        Varnel::Dorvalo::Services::HouseAdService::Local().Reset();
        // Offline, continue routes without waiting for an advert, so most tests need a single
        // frame after the press. The online test overrides this in its body.
        NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOffline);
        // The name is captured by value; it points to a string literal, so it outlives this loop.
        // The stub also holds the fixture's this pointer and must not stay registered after the
        // fixture is gone.
        for (const char* scene : {"MainMenu", "WinCupScene1"})
            engine::SceneManager::Register(scene, [this, scene] { loaded = scene; });
        // A fresh league is wired up and then copied over the shared one, which wipes the progress
        // of an earlier test. From here on the two are separate objects, so tests change
        // LeagueControl::Main() and not this member.
        league = LeagueControl{};
        league.m_Contents = &SO::Content::Main();
        league.m_DataStorage = &SO::DataStorage::Main();
        LeagueControl::Main() = league;
    }
    void TearDown() override {
        NetworkReachability::SetMode(NetworkReachability::Mode::Detect);
        Varnel::Dorvalo::Services::HouseAdService::Local().Reset();
        StadiumMatch::TearDown();
        // Empty stubs come first, because the ones from SetUp still point into this fixture, which
        // is destroyed right after TearDown.
        for (const char* scene : {"MainMenu", "WinCupScene1"}) engine::SceneManager::Register(scene, [] {});
        Varnel::Dorvalo::RegisterGameScenes(ContentDir());  // the real scenes again
    }
    // Plays nothing: the clock is up with this score, and the screen's first frame has run.
    void EndMatch(int type, int s1, int s2) {
        // The type is set before loading so that the stadium runs under it from its first frame.
        // The scores in turn are written before the End state is entered, because the coins and
        // the score texts are taken from them.
        SO::DataStorage::Main().MatchType = type;
        Load();
        SkipIntro();
        match->Team1->Score = s1;
        match->Team2->Score = s2;
        match->StartState(GameStates::End);
        Step(1);
        end = match->m_MatchEndMenuUI->GetComponent<UI::MatchEndMenuUI>();
        ASSERT_TRUE(end->gameObject()->activeInHierarchy());
    }
    std::string CoinText() const { return end->CoinRewardText->text; }
    // Reopening drops the values held in memory, so the number returned is the one that reached
    // the file.
    int StoredCoins() {
        prefs.Reopen();
        return engine::PlayerPrefs::GetInt("Coin");
    }

    // Opened when the fixture object is built, so before SetUp runs, and closed after TearDown.
    // All saving during a test therefore lands in the temporary directory.
    TempPrefsDir prefs;
    LeagueControl league;
    UI::MatchEndMenuUI* end = nullptr;
    std::string loaded;
};

TEST_F(MatchEndRouting, FriendlyDrawPaysTwentySavedAtOnceAndReturnsToTheMenu) {
    // Starts as true so that the last check proves that a friendly clears it.
    SO::DataStorage::Main().PlayedCupMatch = true;
    EndMatch(M::Friendly, 2, 2);
    EXPECT_EQ(CoinText(), "+20");
    EXPECT_EQ(end->TeamScores[0]->text, "2");
    EXPECT_EQ(StoredCoins(), 20);  // before continue: a kill after the screen keeps the coins
    EXPECT_TRUE(engine::CanvasSystem::ClickButton("BtnNext"));
    Step(1);
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_FALSE(SO::DataStorage::Main().PlayedCupMatch);
}

TEST_F(MatchEndRouting, OnlineContinueWaitsForTheAdvertAndRoutesOnceWhenPressedTwice) {
    // Has to follow SetUp, which forces the offline mode, and precede the press, which takes the
    // advert path when online.
    NetworkReachability::SetMode(NetworkReachability::Mode::ForcedOnline);
    LeagueControl& shared = LeagueControl::Main();
    shared.PersianLeague_PlayerTeamID = 0;
    shared.CreatePersianLeague();
    shared.HaveSavedPersianLeague = true;
    // The opponent is taken from entry 1 of the league's own team list, so the result can be
    // credited to a club that takes part in the league.
    SO::DataStorage::Main().Team2ID = shared.PersianLeague_Teams1[1];
    EndMatch(M::PersianLeague, 0, 3);
    EXPECT_EQ(CoinText(), "+30");
    EXPECT_TRUE(engine::CanvasSystem::ClickButton("BtnNext"));
    EXPECT_FALSE(engine::CanvasSystem::ClickButton("BtnNext"));  // no longer interactable
    end->Next();                                                  // nor does a direct second press route
    StepFor(0.5f);
    EXPECT_EQ(loaded, "");
    EXPECT_NE(Varnel::Dorvalo::Services::HouseAdService::Local().Card(), nullptr);  // the interstitial
    // The two waits bracket the delay: nothing is loaded 0.5 s after the press, and the menu is
    // there by 1.1 s.
    StepFor(0.6f);
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_EQ(shared.PersianLeague_Level, 1);  // one matchday, not two
    // The 0:3 defeat gives the opponent in entry 1 two points for the win. A second routing would
    // have counted the match again.
    EXPECT_EQ(shared.PersianLeague_Scores[1], 2);
    EXPECT_TRUE(SO::DataStorage::Main().PlayedCupMatch);
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PersianLeague_Level"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 30);
}

TEST_F(MatchEndRouting, DailyDrawPaysThirtyAndMarksTodayPlayed) {
    // This is the day of the match being played. Continuing copies it to LastDailyMatch_Year,
    // which is how the day is remembered as used.
    SO::DataStorage::Main().DailyMatch_Year = 200;
    EndMatch(M::Daily, 1, 1);
    EXPECT_EQ(CoinText(), "30");
    end->Next();
    Step(1);
    EXPECT_EQ(loaded, "MainMenu");
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastDailyMatch_Year"), 200);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 30);
}

TEST_F(MatchEndRouting, UnknownMatchTypeLeavesTheScreenUpWithNothingRouted) {
    EndMatch(9, 1, 0);
    EXPECT_EQ(CoinText(), "");
    end->Next();
    // Longer than the 1.1 s within which the online test reaches its scene, so a delayed routing
    // would show up here too.
    StepFor(1.5f);
    EXPECT_EQ(loaded, "");
    EXPECT_TRUE(end->gameObject()->activeInHierarchy());
}

TEST_F(MatchEndRouting, OrvantaLastSixteenDefeatShowsEliminationUntilItsExit) {
    LeagueControl& shared = LeagueControl::Main();
    shared.OrvantaLeague_PlayerTeamID = 16;
    shared.CreateOrvantaLeague();
    shared.HaveSavedOrvantaLeague = true;
    // Level 3 is the last sixteen, set by hand instead of playing three group matches. The
    // next-level call then fills the bracket for that stage, and the next-match call looks up the
    // opponent in it, so their order matters.
    shared.OrvantaLeague_Level = 3;
    shared.CalculateNextLevel_OrvantaLeague();
    shared.CalculateNextMatch_OrvantaLeague();
    EndMatch(M::OrvantaLeague, 0, 1);
    end->Next();
    StepFor(1.5f);
    EXPECT_EQ(loaded, "");  // no scene change until the exit
    // The match-end screen itself is hidden and gives way to the elimination screen, whose exit
    // button is pressed below.
    EXPECT_FALSE(end->gameObject()->activeSelf());
    // A knockout defeat still moves the competition from level 3 to 4, because the other clubs
    // play on.
    EXPECT_EQ(shared.OrvantaLeague_Level, 4);
    ASSERT_TRUE(engine::CanvasSystem::ClickButton("BtnExit"));
    Step(1);
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_FALSE(SO::DataStorage::Main().PlayedCupMatch);  // the menu stays on its own page
    EXPECT_FALSE(shared.HaveSavedOrvantaLeague);           // the run is over: the next choice starts anew
    prefs.Reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OrvantaLeague_Level"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSavedOrvantaLeague"), 0);
}

TEST_F(MatchEndRouting, TheFinalWonIsCelebratedInTheCupWinnerScene) {
    LeagueControl& shared = LeagueControl::Main();
    shared.OrvantaLeague_PlayerTeamID = 16;
    shared.HaveSavedOrvantaLeague = true;
    // Fills the knockout rounds one after another without playing them, since a round is built on
    // the one before it. Level 6 is the final, and winning it moves the level to 7, which stands
    // for a finished competition.
    for (int level = 3; level <= 6; ++level) {
        shared.OrvantaLeague_Level = level;
        shared.CalculateNextLevel_OrvantaLeague();
    }
    shared.OrvantaLeague_Level = 6;
    shared.CalculateNextMatch_OrvantaLeague();
    EndMatch(M::OrvantaLeague, 3, 0);
    end->Next();
    Step(1);
    EXPECT_EQ(shared.OrvantaLeague_Level, 7);
    EXPECT_EQ(loaded, "WinCupScene1");
    EXPECT_TRUE(SO::DataStorage::Main().PlayedCupMatch);  // the menu then reopens the bracket
}

}  // namespace

namespace {

// On touch platforms the extra-time offer's "Yes" plays a rewarded video: watched to the end it
// grants the 30 s more, skipped it grants nothing and the offer stays.
class ExtraTimeVideo : public MatchEndRouting {
protected:
    // Touch is switched on before the base SetUp and off after the base TearDown, so everything
    // the base fixture does, and the stadium loaded later, sees a touch platform.
    void SetUp() override {
        engine::PlatformInfo::SetTouch(true);
        MatchEndRouting::SetUp();
    }
    void TearDown() override {
        MatchEndRouting::TearDown();
        engine::PlatformInfo::SetTouch(false);
    }
    // Brings the match to the offer: the human is one goal behind in the second half of a knockout
    // match with 0.01 s left. Two frames let the clock run out and the offer open, which freezes
    // the game with a time scale of 0.
    void TrailAtTheWhistle() {
        Load("Stadium_7");  // a knockout stadium
        SkipIntro();
        StartSettledPlay();
        match->Team2->Score = 1;
        match->SecondHalf = true;
        match->MatchTime = 0.01f;
        Step(2);
        ASSERT_TRUE(match->m_ExteraTimeMenuUI->activeSelf());
        ASSERT_EQ(engine::Time::timeScale, 0);
    }
    // Accepts the offer, lets the video run for the given time and closes it. The length decides
    // the outcome: at least VideoSeconds counts as watched, less as skipped. The match stays
    // frozen meanwhile, so the video cannot depend on scaled game time. The last three frames let
    // the result reach the offer.
    void WatchFor(float seconds) {
        ASSERT_TRUE(engine::CanvasSystem::ClickButton("Yes"));
        Step(3);  // loaded, shown
        auto* card = Varnel::Dorvalo::Services::HouseAdService::Local().Card();
        ASSERT_NE(card, nullptr);
        StepFor(seconds);
        card->FindButton("BtnCloseAd")->Press();
        Step(3);
    }
};

TEST_F(ExtraTimeVideo, WatchedVideoPlaysThirtySecondsMoreWhileTheMatchIsFrozen) {
    TrailAtTheWhistle();
    // The extra 0.2 s carries the wait safely past the end of the video despite frame rounding.
    WatchFor(Varnel::Dorvalo::Services::HouseAdService::VideoSeconds + 0.2f);
    EXPECT_FALSE(match->m_ExteraTimeMenuUI->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);
    // The clock is already running again in the frames after the video closes, so it may be
    // slightly below the full extra time.
    EXPECT_NEAR(match->MatchTime, GameControl::ExtraTimeLength, 0.2f);
}

TEST_F(ExtraTimeVideo, SkippedVideoLeavesTheOfferUp) {
    TrailAtTheWhistle();
    // One second is less than the length of the video, so closing it now counts as skipping.
    WatchFor(1.0f);
    EXPECT_TRUE(match->m_ExteraTimeMenuUI->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
}

}  // namespace
