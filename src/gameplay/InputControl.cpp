// Touch and keyboard sampling of the match input.
#include "gameplay/InputControl.h"

#include "gameplay/GameControl.h"
#include "gameplay/InputBindings.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/PlatformInfo.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {


constexpr std::array<InputAction, InputControl::ButtonCount> ButtonActions = {
    InputAction::Pass, InputAction::Shoot, InputAction::Sprint, InputAction::Cross, InputAction::PowerShot};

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
    if (engine::PlatformInfo::IsTouch() && !engine::Input::padConnected())
        SampleTouch();
    else
        SampleKeyboard();
    if (InputBindings::Pressed(InputAction::Pause)) PauseMatch();  // before the menus hear the key
}

// The pause control pauses the match from play and resumes it from the pause screen; any other
// screen showing instead (the settings, the extra-time offer) owns its own keys.
void InputControl::PauseMatch() {
    GameControl* match = GameControl::GeneralGameControl;
    if (!match || !match->m_PauseMenuUI || !match->m_MatchUI) return;
    if (!match->Pause) {
        if (match->m_MatchUI->activeSelf()) match->PauseGame();
        return;
    }
    if (!match->m_PauseMenuUI->activeSelf()) return;
    match->m_PauseMenuUI->SetActive(false);
    match->ResumeGame();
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
    if (InputBindings::Held(InputAction::MoveUp))
        move.z += 1;
    else if (InputBindings::Held(InputAction::MoveDown))
        move.z -= 1;
    if (InputBindings::Held(InputAction::MoveLeft))
        move.x -= 1;
    else if (InputBindings::Held(InputAction::MoveRight))
        move.x += 1;
    MoveDirection = move.normalized();
    for (int i = 0; i < ButtonCount; ++i) {
        ButtonDown[size_t(i)] = InputBindings::Held(ButtonActions[size_t(i)]);
        ButtonPressed[size_t(i)] = InputBindings::Pressed(ButtonActions[size_t(i)]);
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
