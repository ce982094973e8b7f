// The bindings in a real match: a rebound key passes, a key given up does not, the bound pause
// control pauses the match, and a connected pad takes over from the on-screen joystick.
#include "gameplay/InputBindings.h"
#include "gameplay/MatchStats.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/input/InputScript.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/StadiumFixture.h"
#include "support/TempPrefsDir.h"

namespace StadiumTest {
namespace {

class ControlsInMatch : public StadiumMatch {
protected:
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
        InputBindings::RestoreDefaults();
        StadiumMatch::TearDown();
    }

    // The human's footballer in control holds the ball in open play.
    Player* GiveBallToHuman() {
        StartSettledPlay();
        Player* human = match->Team1->Players[size_t(match->Team1->InControlPlayer)];
        match->GiveBallToPlayer(human);
        Step(2);
        return human;
    }

    void RunScript(const char* text, float seconds) {
        engine::InputScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(text, error)) << error;
        const double start = engine::Time::unscaledTime;
        for (int i = 0; i < int(seconds / Frame); ++i) {
            script.Apply(engine::Time::unscaledTime - start);
            Step(1);
        }
    }
    TempPrefsDir prefs_;
};

TEST_F(ControlsInMatch, AReboundKeyPassesAndTheKeyGivenUpDoesNot) {
    InputBindings::BindKey(InputAction::Pass, engine::KeyCode::Q);
    Load();
    SkipIntro();
    GiveBallToHuman();
    const int passes = MatchStats::Get(MatchEvent::Pass);
    RunScript("0.0 tap Z\n", 0.6f);
    EXPECT_EQ(MatchStats::Get(MatchEvent::Pass), passes);
    RunScript("0.0 tap Q\n", 0.6f);
    EXPECT_EQ(MatchStats::Get(MatchEvent::Pass), passes + 1);
}

TEST_F(ControlsInMatch, TheBoundPadButtonPausesAndResumesTheMatch) {
    InputBindings::BindPad(InputAction::Pause, engine::GamepadButton::Back);
    Load();
    SkipIntro();
    StartSettledPlay();
    RunScript("0.0 tap PadStart\n", 0.1f);
    EXPECT_FALSE(match->Pause);
    RunScript("0.0 tap PadBack\n", 0.1f);
    EXPECT_TRUE(match->Pause);
    EXPECT_TRUE(match->m_PauseMenuUI->activeSelf());
    RunScript("0.0 tap PadBack\n", 0.1f);
    EXPECT_FALSE(match->Pause) << "the pause control resumes from the pause screen";
    EXPECT_FALSE(match->m_PauseMenuUI->activeSelf());
    EXPECT_TRUE(match->m_MatchUI->activeSelf());
}

TEST_F(ControlsInMatch, AConnectedPadHidesTheOnScreenJoystickAndPlays) {
    engine::PlatformInfo::SetTouch(true);
    Load();
    SkipIntro();
    GiveBallToHuman();
    Step(1);
    EXPECT_TRUE(JoystickShown());
    engine::Input::SetPadsConnected(1);
    const int passes = MatchStats::Get(MatchEvent::Pass);
    RunScript("0.0 tap PadA\n", 0.6f);
    EXPECT_FALSE(JoystickShown());
    EXPECT_EQ(MatchStats::Get(MatchEvent::Pass), passes + 1) << "the pad plays although the device is a touch one";
}

// The controls opened from the pause go back to the pause, by their button or by Escape; opened
// from the pause's settings they go back to those settings.
TEST_F(ControlsInMatch, ControlsGoBackToTheScreenThatOpenedThem) {
    Load();
    SkipIntro();
    StartSettledPlay();
    RunScript("0.0 tap Escape\n", 0.1f);
    ASSERT_TRUE(match->m_PauseMenuUI->activeSelf());
    for (const char* back : {"0.0 tap Escape\n", "0.0 click BtnControlsBack\n"}) {
        RunScript("0.0 click BtnPauseControls\n", 0.1f);
        ASSERT_TRUE(engine::CanvasSystem::IsPanelShown("ControlsMenuUI"));
        RunScript(back, 0.1f);
        EXPECT_TRUE(match->m_PauseMenuUI->activeSelf()) << back;
        EXPECT_FALSE(engine::CanvasSystem::IsPanelShown("SettingsMenuUI")) << back;
    }
    RunScript("0.0 click BtnPauseSettings\n", 0.1f);
    RunScript("0.0 click BtnControls\n", 0.1f);
    ASSERT_TRUE(engine::CanvasSystem::IsPanelShown("ControlsMenuUI"));
    RunScript("0.0 tap Escape\n", 0.1f);
    EXPECT_TRUE(engine::CanvasSystem::IsPanelShown("SettingsMenuUI"));
}

}  // namespace
}  // namespace StadiumTest
