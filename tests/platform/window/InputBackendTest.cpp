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
    std::vector<KeyCode> held;
};

TEST_F(InputBackendTest, GamepadDrivesTheKeyboardPath) {
    auto pad = [](auto set) {
        GamepadState s;
        set(s);
        return s;
    };
    const PadCase cases[] = {
        {"rest", {}, {}},
        {"A passes", pad([](GamepadState& s) { s.a = true; }), {KeyCode::Z}},
        {"B shoots", pad([](GamepadState& s) { s.b = true; }), {KeyCode::X}},
        {"X sprints", pad([](GamepadState& s) { s.x = true; }), {KeyCode::C}},
        {"RB sprints", pad([](GamepadState& s) { s.rightShoulder = true; }), {KeyCode::C}},
        {"Y crosses", pad([](GamepadState& s) { s.y = true; }), {KeyCode::S}},
        {"LB power shot", pad([](GamepadState& s) { s.leftShoulder = true; }), {KeyCode::D}},
        {"RT power shot", pad([](GamepadState& s) { s.rightTrigger = 30000; }), {KeyCode::D}},
        {"RT light touch", pad([](GamepadState& s) { s.rightTrigger = 8000; }), {}},
        {"Start pauses", pad([](GamepadState& s) { s.start = true; }), {KeyCode::Escape}},
        {"stick up-left", pad([](GamepadState& s) { s.leftX = -20000; s.leftY = -20000; }),
         {KeyCode::LeftArrow, KeyCode::UpArrow}},
        {"stick in dead zone", pad([](GamepadState& s) { s.leftX = 9000; s.leftY = -9000; }), {}},
        {"d-pad down-right", pad([](GamepadState& s) { s.dpadDown = s.dpadRight = true; }),
         {KeyCode::DownArrow, KeyCode::RightArrow}},
    };
    for (const PadCase& c : cases) {
        GamepadMapping::KeySet held{};
        GamepadMapping::AddHeldKeys(c.pad, held);
        GamepadMapping::KeySet expected{};
        for (KeyCode k : c.held) expected[size_t(k)] = true;
        EXPECT_EQ(held, expected) << c.what;
    }
}

}  // namespace
