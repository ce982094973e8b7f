// Action bindings: defaults, conflict swaps, the preference store, and this frame's input.
#include "gameplay/InputBindings.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::PlayerPrefs;

// Keeps one key and one pad button per action in a static table that starts from the defaults
// below. Load replaces the table from the preference store, and a rebind or a restore changes it
// and writes it back at once. Held and Pressed look the controls up on each call, so a change
// takes effect with the next query. The action names serve both as store key suffixes and as the
// source of the text ids, while the label functions only turn controls into display text.
struct ActionInfo {
    const char* name;
    KeyCode key;
    GamepadButton pad;
};

// In InputAction order.
constexpr ActionInfo kActions[] = {
    {"MoveUp", KeyCode::UpArrow, GamepadButton::DpadUp},
    {"MoveDown", KeyCode::DownArrow, GamepadButton::DpadDown},
    {"MoveLeft", KeyCode::LeftArrow, GamepadButton::DpadLeft},
    {"MoveRight", KeyCode::RightArrow, GamepadButton::DpadRight},
    {"Pass", KeyCode::Z, GamepadButton::A},
    {"Shoot", KeyCode::X, GamepadButton::B},
    {"Sprint", KeyCode::C, GamepadButton::RightShoulder},
    {"Cross", KeyCode::S, GamepadButton::Y},
    {"PowerShot", KeyCode::D, GamepadButton::RightTrigger},
    {"Pause", KeyCode::Escape, GamepadButton::Start},
    {"CameraUp", KeyCode::KeypadPlus, GamepadButton::RightStickUp},
    {"CameraDown", KeyCode::KeypadMinus, GamepadButton::RightStickDown},
};
// Catches an action added without a row, or a row without an action. It can't see two rows in the
// wrong order, which would give both actions each other's name and defaults.
static_assert(std::size(kActions) == size_t(InputAction::Count));

// The left stick moves whatever the bindings; these directions go with each move action.
GamepadButton StickFor(InputAction action) {
    switch (action) {
        case InputAction::MoveUp: return GamepadButton::LeftStickUp;
        case InputAction::MoveDown: return GamepadButton::LeftStickDown;
        case InputAction::MoveLeft: return GamepadButton::LeftStickLeft;
        case InputAction::MoveRight: return GamepadButton::LeftStickRight;
        // None tells Held and Pressed that the action has no stick direction to test.
        default: return GamepadButton::None;
    }
}

// The member pointer picks the key or the pad half of each binding, so one function checks both
// devices. Comparing each pair once is cheap for a dozen actions.
template <class Control>
bool AllDistinct(const std::array<InputBindings::Binding, InputBindings::ActionCount>& all,
                 Control InputBindings::Binding::*member) {
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].*member == all[j].*member) return false;
    return true;
}

}  // namespace

// The initialiser of bindings_ calls this before main; that works because kActions is constexpr
// and so needs no run-time initialisation. The index is not checked: action must be below Count.
InputBindings::Binding InputBindings::Default(InputAction action) {
    const ActionInfo& info = kActions[size_t(action)];
    return {info.key, info.pad};
}

// Load applies the same test to stored values, so a control barred here is also refused when it
// comes from the store.
bool InputBindings::CanBind(KeyCode key) { return key != KeyCode::None && key != KeyCode::F11 && key < KeyCode::Count; }

bool InputBindings::CanBind(GamepadButton button) {
    switch (button) {
        case GamepadButton::None:
        case GamepadButton::Count:
        case GamepadButton::LeftStickUp:
        case GamepadButton::LeftStickDown:
        case GamepadButton::LeftStickLeft:
        case GamepadButton::LeftStickRight: return false;
        // Turns away numbers above Count, which a cast from an integer could produce.
        default: return button < GamepadButton::Count;
    }
}

// Shared body of BindKey and BindPad; the member pointer selects which half of the binding
// changes, and the other device's half stays as it was.
template <class Control>
InputBindings::Change InputBindings::Bind(InputAction action, Control Binding::*member, Control control) {
    Change change;
    // A refused rebind returns accepted = false and leaves both the table and the store untouched.
    if (action >= InputAction::Count || !CanBind(control)) return change;
    change.accepted = true;
    // A reference into the table, so it shows the old control until it is assigned after the loop.
    Control& mine = bindings_[size_t(action)].*member;
    for (int i = 0; i < ActionCount; ++i) {
        Control& theirs = bindings_[size_t(i)].*member;
        // Skipping the action itself makes rebinding to its present control an accepted change
        // with no swap. As an example, with the defaults, binding Pass to X finds Shoot holding X:
        // Shoot gets Z, swapped becomes Shoot, then Pass gets X.
        if (i != int(action) && theirs == control) {
            theirs = mine;  // the other action takes the control this one gives up
            change.swapped = InputAction(i);
        }
    }
    // Has to follow the loop: assigned earlier, the old control would be lost and the other action
    // would be handed the same one.
    mine = control;
    Save();
    return change;
}

InputBindings::Change InputBindings::BindKey(InputAction action, KeyCode key) {
    return Bind(action, &Binding::key, key);
}

InputBindings::Change InputBindings::BindPad(InputAction action, GamepadButton button) {
    return Bind(action, &Binding::pad, button);
}

void InputBindings::RestoreDefaults() {
    for (int i = 0; i < ActionCount; ++i) bindings_[size_t(i)] = Default(InputAction(i));
    Save();
}

// Writes the whole table, both devices, even after a single rebind; a swap changes two actions,
// and both must reach the store together.
void InputBindings::Save() {
    for (int i = 0; i < ActionCount; ++i) {
        const InputAction action = InputAction(i);
        // The store key contains the action's name from kActions, so renaming an action there
        // orphans its stored binding and Load falls back to the default.
        PlayerPrefs::SetString(KeyStoreKey(action), engine::KeyCodeName(Key(action)));
        PlayerPrefs::SetString(PadStoreKey(action), engine::GamepadButtonName(Pad(action)));
    }
    PlayerPrefs::Save();
}

void InputBindings::Load() {
    // Built aside, so that bindings_ is only written once each device's full set has been judged.
    std::array<Binding, ActionCount> loaded{};
    bool keysOk = true, padsOk = true;
    for (int i = 0; i < ActionCount; ++i) {
        const InputAction action = InputAction(i);
        Binding& b = loaded[size_t(i)];
        // An action with nothing stored keeps its default, which makes a first run with an empty
        // store valid.
        b = Default(action);
        if (PlayerPrefs::HasKey(KeyStoreKey(action))) {
            b.key = engine::KeyCodeFromName(PlayerPrefs::GetString(KeyStoreKey(action)).c_str());
            keysOk = keysOk && CanBind(b.key);
        }
        if (PlayerPrefs::HasKey(PadStoreKey(action))) {
            b.pad = engine::GamepadButtonFromName(PlayerPrefs::GetString(PadStoreKey(action)).c_str());
            padsOk = padsOk && CanBind(b.pad);
        }
    }
    // Defaults that filled gaps take part too. If only Pass is stored, as X, Shoot's default X
    // clashes with it and every key returns to its default.
    keysOk = keysOk && AllDistinct(loaded, &Binding::key);
    padsOk = padsOk && AllDistinct(loaded, &Binding::pad);
    for (int i = 0; i < ActionCount; ++i) {
        const Binding fallback = Default(InputAction(i));
        // Keys and pad buttons are judged separately, so a bad key set doesn't cost the player the
        // pad bindings. The fallback stays in memory; the store is not rewritten until the next
        // Save.
        bindings_[size_t(i)] = {keysOk ? loaded[size_t(i)].key : fallback.key,
                                padsOk ? loaded[size_t(i)].pad : fallback.pad};
    }
    if (!keysOk) engine::Debug::Log("Stored key bindings are damaged: keyboard controls are back to their defaults");
    if (!padsOk) engine::Debug::Log("Stored pad bindings are damaged: controller buttons are back to their defaults");
}

bool InputBindings::Held(InputAction action) {
    const GamepadButton stick = StickFor(action);
    return Input::GetKey(Key(action)) || Input::GetPadButton(Pad(action)) ||
           (stick != GamepadButton::None && Input::GetPadButton(stick));
}

// Each source is asked for its own press, so a pad button going down counts even while the key is
// already held.
bool InputBindings::Pressed(InputAction action) {
    const GamepadButton stick = StickFor(action);
    return Input::GetKeyDown(Key(action)) || Input::GetPadButtonDown(Pad(action)) ||
           (stick != GamepadButton::None && Input::GetPadButtonDown(stick));
}

std::string_view InputBindings::Name(InputAction action) {
    return action < InputAction::Count ? kActions[size_t(action)].name : "";
}

std::string InputBindings::TextId(InputAction action) {
    std::string id = "ACTION_";
    for (char c : Name(action)) {
        // "ACTION_" is 7 characters long, so the first capital gets no extra underscore. In
        // "MoveUp" the U arrives at length 11 and does, giving "MOVE_UP".
        if (c >= 'A' && c <= 'Z' && id.size() > 7) id += '_';
        id += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return id;  // "ACTION_MOVE_UP", "ACTION_POWER_SHOT"
}

std::string InputBindings::KeyStoreKey(InputAction action) { return "Binding.Key." + std::string(Name(action)); }
std::string InputBindings::PadStoreKey(InputAction action) { return "Binding.Pad." + std::string(Name(action)); }

std::string InputBindings::KeyLabel(KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow: return "\u2191";
        case KeyCode::DownArrow: return "\u2193";
        case KeyCode::LeftArrow: return "\u2190";
        case KeyCode::RightArrow: return "\u2192";
        case KeyCode::KeypadPlus: return "Num +";
        case KeyCode::KeypadMinus: return "Num -";
        case KeyCode::KeypadEnter: return "Num Enter";
        case KeyCode::Return: return "Enter";
        case KeyCode::Escape: return "Esc";
        case KeyCode::Backspace: return "Backspace";
        case KeyCode::LeftShift: return "L-Shift";
        case KeyCode::RightShift: return "R-Shift";
        case KeyCode::LeftControl: return "L-Ctrl";
        case KeyCode::RightControl: return "R-Ctrl";
        case KeyCode::LeftAlt: return "L-Alt";
        case KeyCode::RightAlt: return "R-Alt";
        default: break;
    }
    std::string name = engine::KeyCodeName(key);
    // rfind with position 0 matches only at the start of the name; dropping those five letters
    // turns "Alpha7" into "7".
    if (name.rfind("Alpha", 0) == 0) return name.substr(5);
    return name;
}

std::string InputBindings::PadLabel(GamepadButton button) {
    switch (button) {
        case GamepadButton::LeftShoulder: return "LB";
        case GamepadButton::RightShoulder: return "RB";
        case GamepadButton::LeftTrigger: return "LT";
        case GamepadButton::RightTrigger: return "RT";
        case GamepadButton::LeftStick: return "L3";
        case GamepadButton::RightStick: return "R3";
        case GamepadButton::DpadUp: return "D-pad \u2191";
        case GamepadButton::DpadDown: return "D-pad \u2193";
        case GamepadButton::DpadLeft: return "D-pad \u2190";
        case GamepadButton::DpadRight: return "D-pad \u2192";
        case GamepadButton::RightStickUp: return "R-stick \u2191";
        case GamepadButton::RightStickDown: return "R-stick \u2193";
        case GamepadButton::RightStickLeft: return "R-stick \u2190";
        case GamepadButton::RightStickRight: return "R-stick \u2192";
        default: break;
    }
    const std::string name = engine::GamepadButtonName(button);
    // Drops a leading "Pad", so a name such as "PadA" would show as "A".
    return name.rfind("Pad", 0) == 0 ? name.substr(3) : name;
}

std::string InputBindings::PromptLabel(InputAction action) {
    return Input::padConnected() ? PadLabel(Pad(action)) : KeyLabel(Key(action));
}

}  // namespace Varnel::Dorvalo::Gameplay
