// UTF-8 to code points for the text pipeline; malformed bytes become U+FFFD, never dropped silently.
#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    // Replaces the contents of out with the code points of text.
    static void Decode(std::string_view text, std::vector<char32_t>& out);
};

}  // namespace engine
