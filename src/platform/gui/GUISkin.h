// A set of styles for the immediate-mode controls. The default skin's backgrounds are
// generated rounded panels.
#pragma once
#include "platform/gui/GUIStyle.h"

namespace engine {

struct GUISkin {
    GUIStyle label;
    GUIStyle button;
    GUIStyle box;
    int defaultFontSize = 16;  // pixels, for styles whose fontSize is 0

    // The shared default skin, made on first use. Components may change its styles, and the
    // change holds for everyone after them, as a skin is shared state.
    static GUISkin& Default();
    // A fresh copy of the default look, for a component's own skin.
    static GUISkin MakeDefault();
};

}  // namespace engine
