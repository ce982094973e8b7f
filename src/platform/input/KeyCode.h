// Keys the game and its tools read.
#pragma once

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Return, Escape, Space, Tab, Backspace,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    KeypadPlus, KeypadMinus, KeypadEnter,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "Z", "Return", "UpArrow", ... for scripts and logs; KeyCode::None when unknown.
KeyCode KeyCodeFromName(const char* name);
const char* KeyCodeName(KeyCode key);

}  // namespace engine
