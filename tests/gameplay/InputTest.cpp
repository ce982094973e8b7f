// The match input: keyboard and touch sampling, the joystick buttons' ray casts and the knob.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/InputControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/services/PlatformInfo.h"

namespace {

using namespace Varnel::Dorvalo::Gameplay;
using Varnel::Dorvalo::UI::Joystick;
using Varnel::Dorvalo::UI::JoystickButton;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
// The test camera looks straight at the button, so a ray through this point hits the middle of its
// box.
const Vector2 ScreenCentre{640, 360};

// Every test starts with an empty world, cleared input and a frame hook that snapshots the
// simulated input. Tear-down also turns touch off again, because that switch and the hook are
// global and would change later tests.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        Input::Reset();
        savedSnapshot_ = engine::FrameLoop::hooks().inputSnapshot;
        engine::FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    }
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
        engine::FrameLoop::hooks().inputSnapshot = savedSnapshot_;
        Input::Reset();
        engine::World::Reset();
    }
    // Runs whole frames of 1/60 second. Input set beforehand is picked up by the first of them.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(Frame);
    }
    InputControl* MakeSampler() { return engine::GameObject::Create("Input")->AddComponent<InputControl>(); }

    // A button on the layer "UI", 10 m in front of a camera that looks along +Z.
    JoystickButton* MakeButton(const char* name) {
        engine::GameObject* cameraObject = engine::GameObject::Create("EventCamera");
        camera_ = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* object = engine::GameObject::Create(name);
        object->layer = engine::LayerMask::UI;
        object->transform()->SetPosition({0, 0, 10});
        // With a depth of 0.1 around z = 10, the face toward the camera lies at 9.95, which is
        // where a ray is expected to hit.
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.1f});
        // The visible shape is a child without a collider, so shrinking it on a press leaves the
        // touch area at full size.
        engine::GameObject* shape = engine::GameObject::Create("Shape", object->transform());
        auto* button = object->AddComponent<JoystickButton>();
        button->EventCamera = camera_;
        button->ButtonShape = shape->transform();
        return button;
    }

    engine::Camera* camera_ = nullptr;

private:
    std::function<void()> savedSnapshot_;
};

TEST_F(InputTest, ArrowKeysGiveAUnitDirectionWithUpAndLeftWinning) {
    struct Case {
        std::vector<KeyCode> held;
        Vector3 expected;
    };
    // About 0.707, the share of each axis in a diagonal of length 1, so moving diagonally is no
    // faster than moving straight.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{KeyCode::UpArrow, KeyCode::DownArrow}, {0, 0, 1}},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, {-1, 0, 0}},
        {{KeyCode::UpArrow, KeyCode::RightArrow}, {d, 0, d}},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, {-d, 0, -d}},
        {{}, {0, 0, 0}},
    };
    InputControl* input = MakeSampler();
    for (const Case& c : cases) {
        // Held keys stay down until they are released, so all four arrows are cleared before each
        // case; otherwise a case would inherit the arrows of the one before.
        for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow})
            Input::SetKey(k, false);
        for (KeyCode k : c.held) Input::SetKey(k, true);
        Step();
        EXPECT_NEAR(input->MoveDirection.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(input->MoveDirection.y, 0, 1e-6f);
        EXPECT_NEAR(input->MoveDirection.z, c.expected.z, 1e-4f);
    }
}

TEST_F(InputTest, KeysPressOnTheirFirstFrameAndHoldAfterwards) {
    InputControl* input = MakeSampler();
    // The position in this list is the button index, so Z drives button 0 and D drives button 4.
    const KeyCode keys[] = {KeyCode::Z, KeyCode::X, KeyCode::C, KeyCode::S, KeyCode::D};
    for (int i = 0; i < InputControl::ButtonCount; ++i) {
        Input::SetKey(keys[i], true);
        Step();
        EXPECT_TRUE(input->ButtonPressed[size_t(i)]) << i;
        EXPECT_TRUE(input->ButtonDown[size_t(i)]) << i;
        // A second frame with the key still down separates the two flags: Pressed lasts for one
        // frame, while Down lasts as long as the key is held.
        Step();
        EXPECT_FALSE(input->ButtonPressed[size_t(i)]) << i;
        EXPECT_TRUE(input->ButtonDown[size_t(i)]) << i;
        Input::SetKey(keys[i], false);
        Step();
        EXPECT_FALSE(input->ButtonDown[size_t(i)]) << i;
    }
}

TEST_F(InputTest, TouchReadsTheStickDirectionAndButtonsOnlyWhileTheJoystickShows) {
    engine::PlatformInfo::SetTouch(true);
    engine::GameObject* pad = engine::GameObject::Create("Joystick");
    auto* joystick = pad->AddComponent<Joystick>();
    joystick->SetEnabled(false);  // the test writes the stick and the buttons
    std::vector<JoystickButton*> buttons;
    for (const char* name : {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE"}) {
        auto* b = engine::GameObject::Create(name)->AddComponent<JoystickButton>();
        // Disabled like the joystick, so that no ray cast overwrites the Hold and Pressed flags
        // written below.
        b->SetEnabled(false);
        buttons.push_back(b);
    }
    joystick->ButtonA = buttons[0];
    joystick->ButtonB = buttons[1];
    joystick->ButtonC = buttons[2];
    joystick->ButtonD = buttons[3];
    joystick->ButtonE = buttons[4];
    // Made after all five buttons are assigned, so the sampler starts with a complete joystick.
    InputControl* input = MakeSampler();

    // An offset of 50 must come out as a direction of length 1.
    joystick->StickOffset = {50, 0};  // pushed far: only the direction counts
    buttons[1]->Hold = buttons[1]->Pressed = true;
    Step();
    EXPECT_NEAR(input->MoveDirection.x, 1, 1e-6f);
    EXPECT_TRUE(input->ButtonPressed[1]);
    EXPECT_TRUE(input->ButtonDown[1]);
    EXPECT_FALSE(input->ButtonDown[0]);

    // Only the pad object is hidden. Button B is a separate object whose Hold and Pressed are
    // still true, so the false results below come from the hidden joystick and not from a release.
    pad->SetActive(false);  // hidden in a goal, an out or the pause
    // This would turn the direction downward if it were still read; x staying at 1 shows that it
    // is ignored.
    joystick->StickOffset = {0, -3};
    Step();
    EXPECT_FALSE(input->ButtonPressed[1]);
    EXPECT_FALSE(input->ButtonDown[1]);
    EXPECT_NEAR(input->MoveDirection.x, 1, 1e-6f);  // the last direction stays
}

TEST_F(InputTest, ATouchOnAButtonPressesOnceHoldsAndShrinksTheShape) {
    engine::PlatformInfo::SetTouch(true);
    JoystickButton* button = MakeButton("ButtonA");
    // Starts before the touch so that the press and hold messages of the first frame are captured.
    engine::Debug::Capture log;
    Input::SetTouch(1, ScreenCentre, true);
    Step();
    EXPECT_TRUE(button->Pressed);
    EXPECT_TRUE(button->Hold);
    // The hit lies on the near face of the box: 10 minus half its depth of 0.1, so 9.95.
    EXPECT_NEAR(button->HitPosition.z, 10 - 0.05f, 1e-3f);
    EXPECT_NEAR(button->ButtonShape->localScale.x, 0.9f, 1e-6f);
    EXPECT_TRUE(log.Contains("ButtonA- Pressed"));
    EXPECT_TRUE(log.Contains("ButtonA- Hold"));

    // The same finger stays down for another frame, so the button goes on holding but must not
    // report a second press.
    Step();
    EXPECT_FALSE(button->Pressed);
    EXPECT_TRUE(button->Hold);

    Input::SetTouch(1, ScreenCentre, false);
    // After the lift the button must fall back completely: no hold, a zero hit position and the
    // shape at full scale.
    Step(2);
    EXPECT_FALSE(button->Hold);
    EXPECT_EQ(button->HitPosition, Vector3::zero());
    EXPECT_NEAR(button->ButtonShape->localScale.x, 1, 1e-6f);

    Input::SetTouch(2, ScreenCentre, true);
    Step();
    EXPECT_TRUE(button->Pressed) << "lifting and touching again is a new press";
}

TEST_F(InputTest, AFingerSlidingOntoAButtonPressesItAndATouchElsewhereDoesNot) {
    engine::PlatformInfo::SetTouch(true);
    JoystickButton* button = MakeButton("ButtonB");
    // This point near the screen corner misses the button's box, so the finger is down without
    // holding anything.
    Input::SetTouch(1, {20, 20}, true);
    Step();
    EXPECT_FALSE(button->Hold);
    // The same touch id moves without being lifted. The press depends on the finger arriving on
    // the button, not on the touch having begun there.
    Input::SetTouch(1, ScreenCentre, true);
    Step();
    EXPECT_TRUE(button->Pressed);
    EXPECT_TRUE(button->Hold);
}

TEST_F(InputTest, TheMouseOnAButtonPressesOnTheClickAndHoldsWhileTheButtonIsDown) {
    JoystickButton* button = MakeButton("ButtonC");
    // Touch is off here, so the mouse drives the button. Pointing at it without clicking must
    // neither press nor hold.
    Input::SetMousePosition(ScreenCentre);
    Step();
    EXPECT_FALSE(button->Pressed);
    EXPECT_FALSE(button->Hold);
    Input::SetMouseButton(0, true);
    Step();
    EXPECT_TRUE(button->Pressed);
    EXPECT_TRUE(button->Hold);
    Step();
    EXPECT_FALSE(button->Pressed);
    EXPECT_TRUE(button->Hold);
}

TEST_F(InputTest, TheKnobStaysWithinThirtyAndGlidesBackWhenThePadIsLetGo) {
    auto* joystick = engine::GameObject::Create("Joystick")->AddComponent<Joystick>();
    engine::GameObject* pad = engine::GameObject::Create("StickBack");
    auto* stickBack = pad->AddComponent<JoystickButton>();
    // Switched off so that the Hold and HitPosition values written by the test are not replaced by
    // its own ray cast.
    stickBack->SetEnabled(false);
    // As a child of the pad, the knob's local position is its offset from the pad's centre, so its
    // length can be compared with the limit directly.
    engine::GameObject* knob = engine::GameObject::Create("Stick", pad->transform());
    joystick->StickBack = stickBack;
    joystick->Stick = knob->transform();

    stickBack->Hold = true;
    // The pad sits at the origin, so the offset is (40, 30) with length 50. The knob is pulled
    // back to length 30, while StickOffset keeps the full 40 and 30.
    stickBack->HitPosition = {40, 30, 0};  // 50 from the pad's centre
    Step();
    EXPECT_NEAR(knob->transform()->localPosition.magnitude(), 30, 1e-4f);
    EXPECT_NEAR(joystick->StickOffset.x, 40, 1e-4f);
    EXPECT_NEAR(joystick->StickOffset.y, 30, 1e-4f);

    stickBack->Hold = false;
    Step(10);
    // Each frame leaves nine tenths of the distance, so ten frames take the knob from 30 to about
    // 10.46. StickOffset already reads zero by then, so the glide is only visual and does not keep
    // the player moving.
    EXPECT_NEAR(knob->transform()->localPosition.magnitude(), 30 * std::pow(0.9f, 10.0f), 1e-3f);
    EXPECT_EQ(joystick->StickOffset.x, 0);
    EXPECT_EQ(joystick->StickOffset.y, 0);
}

TEST(JoystickLabels, FollowAttackInEnglishAndFarsiAndStayInOtherLanguages) {
    // Index 0 is the label that changes from "Pass" in attack to "Player" in defence, and index 1
    // goes from "Shot" to "Tackle". The result is optional and is read directly here, which is
    // valid only for a language that has labels.
    EXPECT_EQ((*Joystick::ButtonLabels(25, true))[0], "Pass");
    EXPECT_EQ((*Joystick::ButtonLabels(25, true))[1], "Shot");
    EXPECT_EQ((*Joystick::ButtonLabels(25, false))[0], "Player");
    EXPECT_EQ((*Joystick::ButtonLabels(25, false))[1], "Tackle");
    EXPECT_EQ((*Joystick::ButtonLabels(30, true))[0], "\uFEB1\uFE8E\uFB58");
    EXPECT_EQ((*Joystick::ButtonLabels(30, false))[1], "\uFEDE\uFEDC\uFE97");
    // A language without its own labels gives no value instead of an English fallback, so the
    // caller can tell that there is nothing to replace.
    EXPECT_FALSE(Joystick::ButtonLabels(7, true).has_value());
}

}  // namespace
