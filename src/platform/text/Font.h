// A label's typeface: which of the engine's two families draws the characters that belong to
// no script (digits, punctuation, spaces) when a label has no letter to take them from. Each
// language offers one as its "font" asset; letters always take the family that covers them.
#pragma once
#include <string>

namespace engine {

struct Font {
    std::string name;          // the family's name, for logs and tools
    bool arabicFirst = false;  // Noto Sans Arabic before DejaVu Sans
};

}  // namespace engine
