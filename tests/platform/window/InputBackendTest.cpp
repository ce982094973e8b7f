// Window input without a window: SDL keycodes, pixel mapping (HiDPI, y up), the gamepad table,
// that publishing keys leaves presses injected by scripts alone, and that a press and release
// between two frames reaches the frame on every device.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/window/GamepadMapping.h"
#include "platform/window/SdlInputBackend.h"

using namespace engine;

namespace {

// Feeds key, pad, mouse and touch events in by hand and checks what a frame then sees through
// Input. Events go to the backend or straight to Input, Publish passes on the keyboard state, and
// Input::Snapshot starts a frame, after which the Down, held and Up queries answer for that frame.
// Input is static state shared by the tests, so it is reset before and after each one. Pixel
// conversion, key lookup and the gamepad table are plain functions, tested without frames.
class InputBackendTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    SdlInputBackend backend;
};

TEST_F(InputBackendTest, GameKeysArriveAndRepeatsAreIgnored) {
    backend.OnKey('z', true, false);
    backend.OnKey('\r', true, false);  // SDLK_RETURN
    backend.Publish();
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));

    // The third argument marks a repeat. It must neither press the key anew nor end the hold, so
    // the key stays held without a second Down.
    backend.OnKey('z', false, true);  // a repeat carries no release
    backend.Publish();
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));

    backend.OnKey('z', false, false);
    backend.Publish();
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));

    EXPECT_EQ(SdlInputBackend::KeyFromSdl('x'), KeyCode::X);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl('-'), KeyCode::KeypadMinus);
    // A key the game has no use for gives None.
    EXPECT_EQ(SdlInputBackend::KeyFromSdl('`'), KeyCode::None);
}

TEST_F(InputBackendTest, PublishOnlyWritesChangesSoScriptedTapsSurvive) {
    Input::TapKey(KeyCode::C);  // a script's press between two pumps
    // If Publish wrote the state of each key instead of only the changes, it would overwrite the
    // tap with "not held" before the frame saw it.
    backend.Publish();          // nothing held on the keyboard
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));

    backend.OnKey('c', true, false);
    Input::Snapshot();
    // No Publish follows, so the release must reach Input through ReleaseAll itself, or the key
    // would stay down after focus is lost.
    backend.ReleaseAll();  // focus lost while held
    Input::Snapshot();
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
}

TEST_F(InputBackendTest, PointsBecomeDrawablePixelsFromTheBottomLeft) {
    // Window size first, drawable size second: a scale of 2 on both axes.
    const SdlInputBackend::Metrics hiDpi{1280, 720, 2560, 1440};
    const Vector2 topLeft = SdlInputBackend::WindowToPixels(0, 0, hiDpi);
    const Vector2 bottomRight = SdlInputBackend::WindowToPixels(1279, 719, hiDpi);
    // The y axis is flipped on window points before scaling: (720 - 1 - 0) * 2 = 1438 for the top
    // row and (720 - 1 - 719) * 2 = 0 for the bottom one.
    EXPECT_EQ(topLeft, Vector2(0, 1438));
    EXPECT_EQ(bottomRight, Vector2(2558, 0));
    // Finger positions are fractions of the window, measured from the top: 0.25 * 1280 = 320 and
    // (1 - 0.25) * 720 = 540.
    const Vector2 finger = SdlInputBackend::FingerToPixels(0.25f, 0.25f, {1280, 720, 1280, 720});
    EXPECT_EQ(finger, Vector2(320, 540));
}

struct QuickPressCase {
    const char* device;
    // Drives one device up or down; the three predicates below read the frame's view of it from
    // Input.
    std::function<void(SdlInputBackend&, bool down)> press;
    std::function<bool()> pressed, held, released;
};

TEST_F(InputBackendTest, APressAndReleaseBetweenTwoFramesCountsInTheNextFrame) {
    GamepadState aDown;
    aDown.a = true;
    const QuickPressCase cases[] = {
        {"keyboard", [](SdlInputBackend& b, bool down) { b.OnKey('z', down, false); },
         [] { return Input::GetKeyDown(KeyCode::Z); }, [] { return Input::GetKey(KeyCode::Z); },
         [] { return Input::GetKeyUp(KeyCode::Z); }},
        {"gamepad", [aDown](SdlInputBackend& b, bool down) { b.OnPad(7, down ? aDown : GamepadState{}); },
         [] { return Input::GetPadButtonDown(GamepadButton::A); }, [] { return Input::GetPadButton(GamepadButton::A); },
         [] { return Input::GetPadButtonUp(GamepadButton::A); }},
        {"mouse", [](SdlInputBackend&, bool down) { Input::SetMouseButton(0, down); },
         [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonUp(0); }},
        {"touch", [](SdlInputBackend&, bool down) { Input::SetTouch(4, {10, 10}, down); },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; },
         [] { return Input::touchCount() == 1; },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).liftedAtOnce; }},
    };
    for (const QuickPressCase& c : cases) {
        // Reset together with a new backend keeps one device's presses out of the next case.
        Input::Reset();
        SdlInputBackend b;
        Input::Snapshot();
        c.press(b, true);
        // The device is already up when the frame starts, so looking only at its latest state
        // would miss the press altogether.
        c.press(b, false);  // both before the next frame
        Input::Snapshot();
        EXPECT_TRUE(c.pressed()) << c.device;
        // Pressed, held and released all hold in this one frame, so code that polls any of them
        // notices the tap.
        EXPECT_TRUE(c.held()) << c.device << ": held in its frame";
        EXPECT_TRUE(c.released()) << c.device;
        Input::Snapshot();
        EXPECT_FALSE(c.pressed() || c.held() || c.released()) << c.device << ": seen once";

        c.press(b, true);  // an ordinary hold presses once
        Input::Snapshot();
        // The first snapshot would report the press; the second must show only the hold.
        Input::Snapshot();
        EXPECT_FALSE(c.pressed()) << c.device;
        EXPECT_TRUE(c.held()) << c.device;
        c.press(b, false);
    }
}

struct PadCase {
    const char* what;
    GamepadState pad;
    std::vector<GamepadButton> held;
};

TEST_F(InputBackendTest, GamepadStateBecomesPadButtons) {
    // Builds a table row from a pad at rest by changing only the fields that the row is about.
    auto pad = [](auto set) {
        GamepadState s;
        set(s);
        return s;
    };
    using B = GamepadButton;
    // The rows lie on both sides of the thresholds: a trigger at 30000 counts and at 8000 does
    // not, a stick at 20000 counts and at 9000 does not. Negative y on a stick means up.
    const PadCase cases[] = {
        {"rest", {}, {}},
        {"face buttons", pad([](GamepadState& s) { s.a = s.y = true; }), {B::A, B::Y}},
        {"shoulders and start", pad([](GamepadState& s) { s.rightShoulder = s.start = true; }),
         {B::RightShoulder, B::Start}},
        {"RT pressed", pad([](GamepadState& s) { s.rightTrigger = 30000; }), {B::RightTrigger}},
        {"RT light touch", pad([](GamepadState& s) { s.rightTrigger = 8000; }), {}},
        {"stick up-left", pad([](GamepadState& s) { s.leftX = -20000; s.leftY = -20000; }),
         {B::LeftStickLeft, B::LeftStickUp}},
        {"right stick down", pad([](GamepadState& s) { s.rightY = 20000; }), {B::RightStickDown}},
        {"stick in dead zone", pad([](GamepadState& s) { s.leftX = 9000; s.leftY = -9000; }), {}},
        {"d-pad down-right", pad([](GamepadState& s) { s.dpadDown = s.dpadRight = true; }),
         {B::DpadDown, B::DpadRight}},
    };
    for (const PadCase& c : cases) {
        GamepadMapping::ButtonSet held{};
        // Adds to the set it is given, so the set has to start out empty.
        GamepadMapping::AddHeldButtons(c.pad, held);
        GamepadMapping::ButtonSet expected{};
        for (GamepadButton b : c.held) expected[size_t(b)] = true;
        // Whole sets are compared, so an extra button fails the case just as a missing one does.
        EXPECT_EQ(held, expected) << c.what;
    }
}

}  // namespace
