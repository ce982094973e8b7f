// Everything one language brings: its texts by key and its assets by name (the label font under
// "font", localized pictures under the names of the pictures they replace).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"

namespace engine {

// Lets a string_view find a string key without building a string.
struct TransparentStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class Value>
using StringMap = std::unordered_map<std::string, Value, TransparentStringHash, std::equal_to<>>;

struct LanguageTable {
    int code = 0;
    std::string name;  // the code's two-letter name, "EN"
    StringMap<std::string> texts;
    std::shared_ptr<const Font> font;
    StringMap<std::shared_ptr<Texture2D>> pictures;
};

}  // namespace engine
