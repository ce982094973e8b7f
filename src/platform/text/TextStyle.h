// What a layout depends on besides the string: size, weight, reading direction and wrap width.
#pragma once
#include <cstdint>

namespace engine {

enum class TextDirection : uint8_t {
    Auto,         // from the first strong letter of each paragraph; left to right when there is none
    RightToLeft,  // forced, for the Farsi user interface
};

struct TextStyle {
    int pixelSize = 16;  // em size in pixels
    bool bold = false;
    TextDirection direction = TextDirection::Auto;
    int wrapWidth = 0;   // pixels; 0 or less keeps each paragraph on one line
    bool arabicFirst = false;  // a label without letters is drawn in the Arabic-script family

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
