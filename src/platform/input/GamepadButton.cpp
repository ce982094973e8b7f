// Game controller button names.
#include "platform/input/GamepadButton.h"

#include <cstring>

namespace engine {
namespace {
// Translates controller buttons to names and back through one table indexed by the enum's value,
// so the entries must stay in the enum's order.
constexpr const char* kNames[] = {
    "None",          "PadA",           "PadB",           "PadX",          "PadY",
    "PadBack",       "PadStart",       "PadLeftStick",   "PadRightStick", "PadLeftShoulder",
    "PadRightShoulder", "PadDpadUp",   "PadDpadDown",    "PadDpadLeft",   "PadDpadRight",
    "PadLeftTrigger", "PadRightTrigger", "PadLeftStickUp", "PadLeftStickDown", "PadLeftStickLeft",
    "PadLeftStickRight", "PadRightStickUp", "PadRightStickDown", "PadRightStickLeft", "PadRightStickRight"};
// Catches a missing or extra name, but not two names swapped.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == size_t(GamepadButton::Count));
}  // namespace

// Matching is exact and case-sensitive, and `name` must not be null. The search skips index 0
// because None is already the fallback.
GamepadButton GamepadButtonFromName(const char* name) {
    for (size_t i = 1; i < size_t(GamepadButton::Count); ++i)
        if (std::strcmp(kNames[i], name) == 0) return GamepadButton(i);
    return GamepadButton::None;
}

const char* GamepadButtonName(GamepadButton button) {
    size_t i = size_t(button);
    return i < size_t(GamepadButton::Count) ? kNames[i] : "None";
}

}  // namespace engine
