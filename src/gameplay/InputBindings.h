// Which key and which controller button trigger each action of the match. The input sampler,
// the camera and the pause read actions through here; the controls screen rebinds them. Every
// action always has exactly one key and one pad button: binding a control that another action
// holds hands that action the control given up, so a conflict can never leave an action unbound.
// The left stick always moves as well, whatever the bindings.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

namespace Varnel::Dorvalo::Gameplay {

enum class InputAction { MoveUp, MoveDown, MoveLeft, MoveRight, Pass, Shoot, Sprint, Cross, PowerShot, Pause,
                         CameraUp, CameraDown, Count };

class InputBindings {
public:
    static constexpr int ActionCount = int(InputAction::Count);

    struct Binding {
        engine::KeyCode key;
        engine::GamepadButton pad;
    };
    // What a rebind did: `swapped` is the action that took the given-up control (Count if none).
    struct Change {
        bool accepted = false;
        InputAction swapped = InputAction::Count;
    };

    static engine::KeyCode Key(InputAction action) { return bindings_[size_t(action)].key; }
    static engine::GamepadButton Pad(InputAction action) { return bindings_[size_t(action)].pad; }
    static Binding Default(InputAction action);

    // F11 (fullscreen) and the left stick's directions (movement) cannot be bound.
    static bool CanBind(engine::KeyCode key);
    static bool CanBind(engine::GamepadButton button);
    // Rebinds and saves the preference store at once.
    static Change BindKey(InputAction action, engine::KeyCode key);
    static Change BindPad(InputAction action, engine::GamepadButton button);
    static void RestoreDefaults();

    // Reads the bindings from the preference store. A device whose stored set is unreadable or
    // binds one control twice goes back to its defaults, with one log line.
    static void Load();

    // This frame's input, from the key or the pad button.
    static bool Held(InputAction action);
    static bool Pressed(InputAction action);

    // "Pass", "MoveUp", ...: the store keys' suffix and the labels' text ids ("ACTION_PASS").
    static std::string_view Name(InputAction action);
    static std::string TextId(InputAction action);
    // Short labels for prompts and the controls screen: "Z", "Enter", "Num +", "A", "RT".
    static std::string KeyLabel(engine::KeyCode key);
    static std::string PadLabel(engine::GamepadButton button);
    // The control of `action` on the device in use: the pad's while a controller is connected.
    static std::string PromptLabel(InputAction action);

    static std::string KeyStoreKey(InputAction action);  // "Binding.Key.Pass"
    static std::string PadStoreKey(InputAction action);  // "Binding.Pad.Pass"

private:
    static void Save();
    template <class Control>
    static Change Bind(InputAction action, Control Binding::*member, Control control);

    static inline std::array<Binding, ActionCount> bindings_ = [] {
        std::array<Binding, ActionCount> all{};
        for (int i = 0; i < ActionCount; ++i) all[size_t(i)] = Default(InputAction(i));
        return all;
    }();
};

}  // namespace Varnel::Dorvalo::Gameplay
