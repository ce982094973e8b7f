// Touch and keyboard sampling of the match input.
#include "gameplay/InputControl.h"

#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/PlatformInfo.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Input;
using engine::KeyCode;

constexpr std::array<KeyCode, InputControl::ButtonCount> ButtonKeys = {KeyCode::Z, KeyCode::X, KeyCode::C,
                                                                       KeyCode::S, KeyCode::D};

}  // namespace

void InputControl::Awake() {
    m_Current = this;
    ButtonPressed.fill(false);
    ButtonDown.fill(false);
}

void InputControl::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

void InputControl::Update() {
    ButtonDown.fill(false);
    ButtonPressed.fill(false);
    if (engine::PlatformInfo::IsTouch())
        SampleTouch();
    else
        SampleKeyboard();
}

void InputControl::SampleTouch() {
    const UI::Joystick* joystick = UI::Joystick::GeneralJoystick;
    // A hidden joystick gives no buttons; the last direction stays as it was.
    if (!joystick || !joystick->gameObject()->activeInHierarchy()) return;
    MoveDirection = engine::Vector3(joystick->StickOffset.x, 0, joystick->StickOffset.y).normalized();
    const std::array<const UI::JoystickButton*, ButtonCount> buttons = {
        joystick->ButtonA, joystick->ButtonB, joystick->ButtonC, joystick->ButtonD, joystick->ButtonE};
    for (int i = 0; i < ButtonCount; ++i) {
        if (!buttons[size_t(i)]) continue;
        ButtonDown[size_t(i)] = buttons[size_t(i)]->Hold;
        ButtonPressed[size_t(i)] = buttons[size_t(i)]->Pressed;
    }
}

void InputControl::SampleKeyboard() {
    engine::Vector3 move;
    // Up wins over Down and Left over Right when both are held.
    if (Input::GetKey(KeyCode::UpArrow))
        move.z += 1;
    else if (Input::GetKey(KeyCode::DownArrow))
        move.z -= 1;
    if (Input::GetKey(KeyCode::LeftArrow))
        move.x -= 1;
    else if (Input::GetKey(KeyCode::RightArrow))
        move.x += 1;
    MoveDirection = move.normalized();
    for (int i = 0; i < ButtonCount; ++i) {
        ButtonDown[size_t(i)] = Input::GetKey(ButtonKeys[size_t(i)]);
        ButtonPressed[size_t(i)] = Input::GetKeyDown(ButtonKeys[size_t(i)]);
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
