// Controls screen: the table, the capture and the conflict message.
#include "presentation/ControlsMenuUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "presentation/SoundGallery.h"
#include "presentation/UiTexts.h"

namespace Varnel::Dorvalo::UI {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using Gameplay::InputBindings;

// Only the first occurrence is replaced, and text without the field comes back unchanged. The
// string is taken by value, so the caller's copy is untouched.
std::string Replace(std::string text, const std::string& field, const std::string& value) {
    if (const size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
    return text;
}

// The scan goes up the key codes, so when two keys go down in one frame the lower code wins. None
// tells Update to keep waiting.
KeyCode PressedKey() {
    for (int k = 1; k < int(KeyCode::Count); ++k)
        if (Input::GetKeyDown(KeyCode(k))) return KeyCode(k);
    return KeyCode::None;
}

GamepadButton PressedPadButton() {
    for (int b = 1; b < int(GamepadButton::Count); ++b)
        if (Input::GetPadButtonDown(GamepadButton(b))) return GamepadButton(b);
    return GamepadButton::None;
}

}  // namespace

void ControlsMenuUI::OnEnable() {
    if (Message) Message->SetText("");
    Refresh();
}

// A disabled screen must leave neither a wait running nor the focus navigator suspended.
// EndCapture does not lift the suspension, so it is lifted here as well.
void ControlsMenuUI::OnDisable() {
    EndCapture();
    engine::FocusNavigator::SetSuspended(false);
}

void ControlsMenuUI::Refresh() {
    for (int i = 0; i < ActionCount; ++i) {
        const InputAction action = InputAction(i);
        if (KeyTexts[size_t(i)]) KeyTexts[size_t(i)]->SetText(InputBindings::KeyLabel(InputBindings::Key(action)));
        if (PadTexts[size_t(i)]) PadTexts[size_t(i)]->SetText(InputBindings::PadLabel(InputBindings::Pad(action)));
    }
}

// A second call during a wait just replaces the action and the device. The earlier cell keeps its
// "..." until EndCapture redraws every row.
void ControlsMenuUI::BtnCapture(InputAction action, Device device) {
    SoundGallery::PlaySound("Click");
    capturing_ = true;
    action_ = action;
    device_ = device;
    // Unscaled time lets the wait run out even when the game clock is stopped, as it may be when
    // this screen is opened from the pause.
    captureStart_ = engine::Time::unscaledTime;
    // Keeps the awaited key or pad button from also moving the menu focus.
    engine::FocusNavigator::SetSuspended(true);
    engine::Text* cell = (device == Device::Keyboard ? KeyTexts : PadTexts)[size_t(action)];
    if (cell) cell->SetText("...");
    if (Message) Message->SetText(UiText(device == Device::Keyboard ? "CONTROLS_PRESS_KEY" : "CONTROLS_PRESS_PAD"));
}

void ControlsMenuUI::Update() {
    // The key that ended a wait is this frame's: the menus hear keys again from the next one.
    if (!capturing_) {
        engine::FocusNavigator::SetSuspended(false);
        return;
    }
    // The wait began in the GUI pass of an earlier frame; this frame's presses are new.
    if (Input::GetKeyDown(KeyCode::Escape) || engine::Time::unscaledTime > captureStart_ + CaptureSeconds) {
        if (Message) Message->SetText("");
        EndCapture();
        return;
    }
    // Only the chosen device is scanned, so a pad button does not answer a keyboard wait. Escape
    // was handled above and cancels either kind, so it cannot be bound here.
    if (device_ == Device::Keyboard) {
        const KeyCode key = PressedKey();
        if (key == KeyCode::None) return;
        Report(InputBindings::BindKey(action_, key));
    } else {
        const GamepadButton button = PressedPadButton();
        if (button == GamepadButton::None) return;
        Report(InputBindings::BindPad(action_, button));
    }
    // Runs for a refused bind too: the Refresh inside puts the old label back in place of "...".
    EndCapture();
}

// What the player sees after a bind: nothing, the swap it caused, or why it was refused.
void ControlsMenuUI::Report(const InputBindings::Change& change) {
    if (!Message) return;
    if (!change.accepted) {
        Message->SetText(UiText("CONTROLS_RESERVED"));
        return;
    }
    if (change.swapped == InputAction::Count) {
        Message->SetText("");
        return;
    }
    // The bind has already happened, so looking up the swapped action gives the control it was
    // handed, not the one it lost.
    const std::string given = device_ == Device::Keyboard ? InputBindings::KeyLabel(InputBindings::Key(change.swapped))
                                                          : InputBindings::PadLabel(InputBindings::Pad(change.swapped));
    Message->SetText(Replace(Replace(UiText("CONTROLS_SWAPPED"), "{action}", UiText(InputBindings::TextId(change.swapped))),
                             "{control}", given));
}

// Leaves the navigator suspended on purpose; Update lifts that on the next frame it finds no wait.
void ControlsMenuUI::EndCapture() {
    if (!capturing_) return;
    capturing_ = false;
    Refresh();
}

void ControlsMenuUI::BtnDefaults() {
    SoundGallery::PlaySound("Click");
    EndCapture();
    InputBindings::RestoreDefaults();
    if (Message) Message->SetText(UiText("CONTROLS_DEFAULTS_DONE"));
    // EndCapture redraws only if a wait was open, and it ran before the restore, so the table is
    // redrawn here.
    Refresh();
}

void ControlsMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    gameObject()->SetActive(false);
    if (m_SettingsMenuUI) m_SettingsMenuUI->SetActive(true);
}

}  // namespace Varnel::Dorvalo::UI
