// Key names used by scripts.
#include "platform/input/KeyCode.h"

#include <cstring>

namespace engine {
namespace {
// Translates between key codes and the names scripts write, using one array whose positions are
// the KeyCode values. An entry must sit at the same position here as in the enum.
constexpr const char* kNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "Return", "Escape", "Space", "Tab", "Backspace", "UpArrow", "DownArrow", "LeftArrow",
    "RightArrow", "KeypadPlus", "KeypadMinus", "KeypadEnter", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
    "F12"};
// Catches a missing or extra name, but not two swapped ones.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == size_t(KeyCode::Count));
}  // namespace

KeyCode KeyCodeFromName(const char* name) {
    // Starts at 1 because "None" gives KeyCode::None anyway; matching is case-sensitive.
    for (size_t i = 1; i < size_t(KeyCode::Count); ++i)
        if (std::strcmp(kNames[i], name) == 0) return KeyCode(i);
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
    // A negative value becomes huge as size_t, so one upper bound check covers both ends.
    size_t i = size_t(key);
    return i < size_t(KeyCode::Count) ? kNames[i] : "None";
}

}  // namespace engine
