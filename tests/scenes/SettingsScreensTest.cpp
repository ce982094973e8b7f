// The settings and controls screens driven by keys as a player without a mouse would: focus
// order, opening and going back, "press a key" capture with its conflict message, Escape
// cancelling a wait, and the settings taking effect.
#include <string>

#include "data/GameSettings.h"
#include "gameplay/InputBindings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "platform/gui/GuiTestFixture.h"
#include "presentation/ControlsMenuUI.h"
#include "presentation/SettingsMenuUI.h"
#include "presentation/UiTexts.h"
#include "scenes/SettingsScreenBuilder.h"
#include "support/TempPrefsDir.h"

namespace engine::test {
namespace {

using Varnel::Dorvalo::Gameplay::InputAction;
using Varnel::Dorvalo::Gameplay::InputBindings;
using Varnel::Dorvalo::ScriptableObjects::GameSettings;
using Varnel::Dorvalo::UI::ControlsMenuUI;
using Varnel::Dorvalo::UI::SettingsMenuUI;

// Builds the settings screen on a bare canvas, with no match behind it, and works it mostly
// through simulated key presses. The settings screen owns the controls screen, and going from one
// to the other swaps which is active; leaving the settings altogether calls OnBack, which the
// fixture counts. Focus, bindings and settings are static state shared by the tests, so each one
// starts by resetting or reloading them before the screen is built.
class SettingsScreens : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        FocusNavigator::Reset();
        GameSettings::Load();
        InputBindings::RestoreDefaults();
        Canvas* canvas = UiBuilder::CreateCanvas("Menu", 5);
        settings = Varnel::Dorvalo::SettingsScreenBuilder::Build(canvas->transform());
        controls = settings->m_ControlsMenuUI->GetComponent<ControlsMenuUI>();
        settings->OnBack = [this] { ++backs; };
        settings->gameObject()->SetActive(true);
        Step();
    }
    void TearDown() override {
        InputBindings::RestoreDefaults();
        FocusNavigator::Reset();
        GuiTest::TearDown();
    }
    // Each press gets a step of its own, so repeated taps arrive as separate presses and the last
    // has been handled on return.
    static void Tap(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Input::TapKey(key);
            Step();
        }
    }
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message.
    static std::string Focused() {
        return FocusNavigator::focused() ? FocusNavigator::focused()->gameObject()->name : "";
    }
    // As a member it exists before SetUp loads the settings and lasts until after TearDown has
    // restored the bindings.
    TempPrefsDir prefs_;
    SettingsMenuUI* settings = nullptr;
    ControlsMenuUI* controls = nullptr;
    // Tells leaving the settings from merely closing the controls, which must not raise it.
    int backs = 0;
};

TEST_F(SettingsScreens, KeysWalkTheSettingsInScreenOrderAndBackLeaves) {
    const char* order[] = {"MusicVolume", "EffectsVolume", "BtnSound", "BtnFullscreen", "BtnVsync",
                           "BtnAntiAliasing", "BtnLanguage", "CameraHeight", "CameraDistance", "BtnReplay",
                           "BtnSettingsBack"};  // the nearer of the two below the controls' column
    // Nothing is focused at first, so the first press lands on the first entry and each further
    // one moves down by one.
    for (const char* expected : order) {
        Tap(KeyCode::DownArrow);
        EXPECT_EQ(Focused(), expected);
    }
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "BtnControls");
    Tap(KeyCode::Return);
    EXPECT_TRUE(controls->gameObject()->activeSelf());
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    // Escape goes back one level at a time: this one closes the controls and leaves the count at
    // 0, the next leaves the settings and makes it 1.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(settings->gameObject()->activeSelf()) << "Escape on the controls goes back to the settings";
    EXPECT_EQ(backs, 0);
    Tap(KeyCode::Escape);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

TEST_F(SettingsScreens, AFocusedSettingChangesAndIsKept) {
    Tap(KeyCode::DownArrow);  // music volume, 8
    Tap(KeyCode::LeftArrow, 3);
    EXPECT_EQ(GameSettings::Current().MusicVolume, 5);
    // Five down from the music volume: effects volume, sound, fullscreen, vsync, anti-aliasing.
    Tap(KeyCode::DownArrow, 5);  // anti-aliasing, FXAA
    Tap(KeyCode::Return);
    EXPECT_EQ(GameSettings::Current().AntiAliasing, 2);
    EXPECT_EQ(settings->AntiAliasingValue->text, "2x");
    // Reopening the store and loading again makes the values below come from what was saved, not
    // from memory.
    prefs_.Reopen();
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Current().MusicVolume, 5);
    EXPECT_EQ(GameSettings::Current().AntiAliasing, 2);
}

TEST_F(SettingsScreens, CapturingAKeyBindsItAndSaysWhatMoved) {
    settings->BtnControls();
    Step();
    Tap(KeyCode::DownArrow, 5);  // the keyboard cell of Pass
    ASSERT_EQ(Focused(), "BtnKey_Pass");
    Tap(KeyCode::Return);
    EXPECT_TRUE(controls->Capturing());
    Tap(KeyCode::DownArrow);  // while waiting, arrows are keys to bind, not moves
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::DownArrow);
    // The two actions swap keys: Pass takes the down arrow from MoveDown, which gets Pass's old Z,
    // so neither is left without a key.
    EXPECT_EQ(InputBindings::Key(InputAction::MoveDown), KeyCode::Z);
    EXPECT_EQ(Focused(), "BtnKey_Pass");
    // The action's name is looked up as the screen's texts are, so the check does not depend on
    // the wording of the message around it.
    EXPECT_NE(controls->Message->text.find(Varnel::Dorvalo::UI::UiText("ACTION_MOVE_DOWN")), std::string::npos)
        << controls->Message->text;

    // The focus stayed on the same cell, so Return starts a second wait there.
    Tap(KeyCode::Return);
    Tap(KeyCode::Escape);  // cancels the wait and stays
    EXPECT_FALSE(controls->Capturing());
    EXPECT_TRUE(controls->gameObject()->activeSelf());
    // The cancelled wait keeps the earlier binding, and Escape itself is not bound.
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::DownArrow);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(settings->gameObject()->activeSelf());
}

TEST_F(SettingsScreens, APadButtonIsCapturedForThePadAndDefaultsComeBack) {
    settings->BtnControls();
    Step();
    // Called directly, as this test is about the captured button and not about the way to its
    // cell.
    controls->BtnCapture(InputAction::Cross, ControlsMenuUI::Device::Pad);
    Input::TapPadButton(GamepadButton::LeftShoulder);
    Step();
    EXPECT_EQ(InputBindings::Pad(InputAction::Cross), GamepadButton::LeftShoulder);
    EXPECT_EQ(controls->PadTexts[size_t(InputAction::Cross)]->text, "LB");
    controls->BtnDefaults();
    // Read without a step in between: the defaults are back as soon as the call returns.
    EXPECT_EQ(InputBindings::Pad(InputAction::Cross), GamepadButton::Y);
}

}  // namespace
}  // namespace engine::test
