// One immediate-mode draw as recorded during the GUI pass: kept until the next pass, so tests
// and tools can read what a frame showed, also headless where nothing is drawn.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gui/Rect.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextStyle.h"

namespace engine {

class Sprite;
class Texture2D;

struct GuiCommand {
    enum class Kind : uint8_t {
        Texture,  // texture region stretched over rect
        Sprite,   // nine-sliced sprite (a style's background)
        Text,
    };
    Kind kind = Kind::Texture;
    int depth = 0;       // GUI::depth at the call; lower draws on top
    uint32_t order = 0;  // call order within the pass
    Rect rect;           // pixels, top left origin
    Color color;         // final tint: the GUI colour times the style's text colour for text
    const Texture2D* texture = nullptr;
    const Sprite* sprite = nullptr;
    Rect texCoords{0, 0, 1, 1};
    std::string text;
    TextStyle textStyle;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
