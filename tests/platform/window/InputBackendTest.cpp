// Window input without a window: SDL keycodes, pixel mapping (HiDPI, y up), the gamepad table,
// and that publishing keys leaves presses injected by scripts alone.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/window/GamepadMapping.h"
#include "platform/window/SdlInputBackend.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(SdlInputBackend::KeyFromSdl('`'), KeyCode::None);
}

TEST_F(InputBackendTest, PublishOnlyWritesChangesSoScriptedTapsSurvive) {
    Input::TapKey(KeyCode::C);  // a script's press between two pumps
    backend.Publish();          // nothing held on the keyboard
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));

    backend.OnKey('c', true, false);
    backend.Publish();
    backend.ReleaseAll();  // focus lost while held
    backend.Publish();
    Input::Snapshot();
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
}

TEST_F(InputBackendTest, PointsBecomeDrawablePixelsFromTheBottomLeft) {
    const SdlInputBackend::Metrics hiDpi{1280, 720, 2560, 1440};
    const Vector2 topLeft = SdlInputBackend::WindowToPixels(0, 0, hiDpi);
    const Vector2 bottomRight = SdlInputBackend::WindowToPixels(1279, 719, hiDpi);
    EXPECT_EQ(topLeft, Vector2(0, 1438));
    EXPECT_EQ(bottomRight, Vector2(2558, 0));
    const Vector2 finger = SdlInputBackend::FingerToPixels(0.25f, 0.25f, {1280, 720, 1280, 720});
    EXPECT_EQ(finger, Vector2(320, 540));
}

struct PadCase {
    const char* what;
    GamepadState pad;
    std::vector<GamepadButton> held;
};

TEST_F(InputBackendTest, GamepadStateBecomesPadButtons) {
    auto pad = [](auto set) {
        GamepadState s;
        set(s);
        return s;
    };
    using B = GamepadButton;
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
        GamepadMapping::AddHeldButtons(c.pad, held);
        GamepadMapping::ButtonSet expected{};
        for (GamepadButton b : c.held) expected[size_t(b)] = true;
        EXPECT_EQ(held, expected) << c.what;
    }
}

}  // namespace
