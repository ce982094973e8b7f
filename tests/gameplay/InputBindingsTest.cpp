// Remappable controls: kept across starts, conflicts swap and never leave an action unbound,
// damaged stores fall back per device, and the sampler follows the bindings.
#include <gtest/gtest.h>

#include <set>

#include "gameplay/InputBindings.h"
#include "gameplay/InputControl.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempPrefsDir.h"

namespace {

using namespace Varnel::Dorvalo::Gameplay;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

// The bindings are static and outlive a test, so defaults are restored both before and after each
// one; otherwise a rebind would leak into the next test.
class InputBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { InputBindings::RestoreDefaults(); }
    void TearDown() override {
        InputBindings::RestoreDefaults();
        Input::Reset();
    }

    // Collects each device's controls in a set, which drops duplicates. Two actions sharing a key
    // would leave the set smaller than ActionCount, and the CanBind checks catch reserved or
    // invalid controls.
    static void ExpectEveryActionBoundOnce() {
        std::set<KeyCode> keys;
        std::set<GamepadButton> pads;
        for (int i = 0; i < InputBindings::ActionCount; ++i) {
            const InputAction action = InputAction(i);
            EXPECT_TRUE(InputBindings::CanBind(InputBindings::Key(action))) << InputBindings::Name(action);
            EXPECT_TRUE(InputBindings::CanBind(InputBindings::Pad(action))) << InputBindings::Name(action);
            keys.insert(InputBindings::Key(action));
            pads.insert(InputBindings::Pad(action));
        }
        EXPECT_EQ(keys.size(), size_t(InputBindings::ActionCount));
        EXPECT_EQ(pads.size(), size_t(InputBindings::ActionCount));
    }
};

TEST_F(InputBindingsTest, BindingsAreKeptAcrossStarts) {
    // Created before the first bind so that the stored bindings land in a temporary directory.
    TempPrefsDir prefs;
    InputBindings::BindKey(InputAction::Pass, KeyCode::Q);
    InputBindings::BindPad(InputAction::Sprint, GamepadButton::X);
    engine::PlayerPrefs::Close();  // the game quits; memory forgets the store
    InputBindings::Load();
    // With the store closed, loading gives the default Z. This shows that memory no longer holds
    // Q, so the Q found after reopening must come from the store.
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::Z);
    prefs.Reopen();  // the next start
    InputBindings::Load();
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::Q);
    EXPECT_EQ(InputBindings::Pad(InputAction::Sprint), GamepadButton::X);
    // Controls are stored as text names under one entry per device and action, not as enum
    // numbers.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Binding.Key.Pass"), "Q");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Binding.Pad.Sprint"), "PadX");
}

TEST_F(InputBindingsTest, TakingAnotherActionsControlSwapsAndRefusesReservedOnes) {
    TempPrefsDir prefs;
    // By default Pass is on Z and Shoot on X. Giving X to Pass hands Z to Shoot, and the result
    // names Shoot as the action that was swapped.
    const InputBindings::Change taken = InputBindings::BindKey(InputAction::Pass, KeyCode::X);
    EXPECT_TRUE(taken.accepted);
    EXPECT_EQ(taken.swapped, InputAction::Shoot);
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::X);
    EXPECT_EQ(InputBindings::Key(InputAction::Shoot), KeyCode::Z);

    // The same exchange on the pad: Pause gives up Start to get A, so Pass, which had A, receives
    // Start.
    EXPECT_EQ(InputBindings::BindPad(InputAction::Pause, GamepadButton::A).swapped, InputAction::Pass);
    EXPECT_EQ(InputBindings::Pad(InputAction::Pass), GamepadButton::Start);

    // A refused control changes nothing, so Cross keeps its default S.
    EXPECT_FALSE(InputBindings::BindKey(InputAction::Cross, KeyCode::F11).accepted);
    EXPECT_FALSE(InputBindings::BindPad(InputAction::Cross, GamepadButton::LeftStickUp).accepted);
    EXPECT_EQ(InputBindings::Key(InputAction::Cross), KeyCode::S);

    // However the player rebinds, every action keeps one control of its own on each device.
    engine::Random::InitState(5);
    for (int n = 0; n < 300; ++n) {
        const InputAction action = InputAction(engine::Random::Range(0, InputBindings::ActionCount));
        // Draws start at 1 and so leave out value 0. Reserved controls are still among the draws,
        // which mixes refused changes with accepted swaps.
        InputBindings::BindKey(action, KeyCode(engine::Random::Range(1, int(KeyCode::Count))));
        InputBindings::BindPad(action, GamepadButton(engine::Random::Range(1, int(GamepadButton::Count))));
    }
    ExpectEveryActionBoundOnce();

    InputBindings::RestoreDefaults();
    EXPECT_EQ(InputBindings::Key(InputAction::Pass), KeyCode::Z);
    EXPECT_EQ(InputBindings::Pad(InputAction::Pass), GamepadButton::A);
}

TEST_F(InputBindingsTest, ADamagedStoredSetFallsBackToDefaultsForThatDeviceOnly) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;
    };
    // Each row damages only the entry for Shoot. "Z" counts as bound twice because Pass still
    // holds it by default.
    const Case cases[] = {
        {"unknown key", "Binding.Key.Shoot", "Banana"},
        {"key bound twice", "Binding.Key.Shoot", "Z"},
        {"reserved key", "Binding.Key.Shoot", "F11"},
    };
    for (const Case& c : cases) {
        TempPrefsDir prefs;
        // Both Cross bindings are valid in themselves. The key is lost with the damaged key set,
        // while the pad binding survives because the pad set is judged separately.
        InputBindings::BindKey(InputAction::Cross, KeyCode::Q);
        InputBindings::BindPad(InputAction::Cross, GamepadButton::X);
        // Writes straight to the store, since BindKey would refuse or swap these values and never
        // save them in this form.
        engine::PlayerPrefs::SetString(c.key, c.value);
        engine::PlayerPrefs::Save();
        prefs.Reopen();
        InputBindings::Load();
        EXPECT_EQ(InputBindings::Key(InputAction::Cross), KeyCode::S) << c.what;
        EXPECT_EQ(InputBindings::Key(InputAction::Shoot), KeyCode::X) << c.what;
        EXPECT_EQ(InputBindings::Pad(InputAction::Cross), GamepadButton::X) << c.what << ": the pad set was sound";
        ExpectEveryActionBoundOnce();
    }
}

TEST_F(InputBindingsTest, TheSamplerFollowsReboundKeysAndPadButtons) {
    TempPrefsDir prefs;
    engine::World::Reset();
    Input::Reset();
    // The hook is shared by the whole process, so the earlier one is kept and put back at the end
    // of the test.
    auto saved = engine::FrameLoop::hooks().inputSnapshot;
    // Makes each frame take a snapshot of the simulated input, so keys set between frames are seen
    // by the sampler.
    engine::FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    auto* sampler = engine::GameObject::Create("Input")->AddComponent<InputControl>();
    auto frame = [] { engine::FrameLoop::RunFrame(1.0f / 60.0f); };

    InputBindings::BindKey(InputAction::Pass, KeyCode::Q);
    InputBindings::BindPad(InputAction::Shoot, GamepadButton::RightShoulder);  // Sprint takes B
    Input::TapKey(KeyCode::Q);
    frame();
    EXPECT_TRUE(sampler->ButtonPressed[0]);
    Input::TapKey(KeyCode::Z);  // given up: does nothing any more
    frame();
    EXPECT_FALSE(sampler->ButtonPressed[0]);
    // After the swap the right shoulder is Shoot, button index 1, and B is Sprint, button index 2.
    // Holding both shows that each moved to its new action.
    Input::SetPadButton(GamepadButton::RightShoulder, true);
    Input::SetPadButton(GamepadButton::B, true);
    frame();
    EXPECT_TRUE(sampler->ButtonPressed[1]);
    EXPECT_TRUE(sampler->ButtonDown[2]);
    // Both are released so that nothing but the stick is held in the next check.
    Input::SetPadButton(GamepadButton::RightShoulder, false);
    Input::SetPadButton(GamepadButton::B, false);
    // The left stick moves whatever the d-pad is bound to.
    InputBindings::BindPad(InputAction::MoveUp, GamepadButton::Back);
    Input::SetPadButton(GamepadButton::LeftStickUp, true);
    frame();
    EXPECT_FLOAT_EQ(sampler->MoveDirection.z, 1.0f);

    engine::FrameLoop::hooks().inputSnapshot = saved;
    engine::World::Reset();
}

}  // namespace
