// How an immediate-mode control looks: background and text colour per state, font size and
// weight, alignment of the text in the control's rectangle, wrapping and padding.
#pragma once
#include <memory>

#include "platform/gui/FontStyle.h"
#include "platform/gui/Rect.h"
#include "platform/gui/Sprite.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {

struct GUIStyleState {
    std::shared_ptr<Sprite> background;  // none: no background; drawn nine-sliced
    Color textColor = Color::white();
};

// Space kept free inside a control's rectangle, in pixels.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    Rect Remove(const Rect& r) const { return {r.x + left, r.y + top, r.width - left - right, r.height - top - bottom}; }
};

struct GUIStyle {
    GUIStyleState normal;
    GUIStyleState hover;   // pointer over the control
    GUIStyleState active;  // pointer pressed on the control
    int fontSize = 0;      // pixels; 0 takes the skin's default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    RectOffset padding;
};

}  // namespace engine
