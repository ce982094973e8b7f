// The pattern and hair-style names the renderer knows how to draw; content may use no others.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace Varnel::Dorvalo::ScriptableObjects::Looks {

struct PatternSpec {
    std::string_view Name;
    int Colors;  // colours the pattern needs, the first being the ground
};

inline constexpr std::array<PatternSpec, 10> BadgePatterns{{
    {"plain", 1}, {"stripes", 2}, {"halves", 2}, {"hoops", 2}, {"cross", 2},
    {"sash", 2}, {"quarters", 2}, {"chevron", 2}, {"border", 2}, {"tricolour", 3},
}};

inline constexpr std::array<PatternSpec, 7> BallPatterns{{
    {"classic", 2}, {"panels", 2}, {"swirl", 2}, {"stripes", 2}, {"stars", 2}, {"dots", 2}, {"plain", 1},
}};

inline constexpr std::array<PatternSpec, 5> FieldPatterns{{
    {"stripes", 2}, {"checks", 2}, {"circles", 2}, {"diagonal", 2}, {"plain", 1},
}};

inline constexpr std::array<std::string_view, 10> HairStyles{
    "bald", "buzz", "short", "sidepart", "curly", "spiky", "mohawk", "long", "ponytail", "afro",
};

constexpr const PatternSpec* FindPattern(std::span<const PatternSpec> patterns, std::string_view name) {
    for (const PatternSpec& pattern : patterns) {
        if (pattern.Name == name) return &pattern;
    }
    return nullptr;
}

constexpr bool IsHairStyle(std::string_view name) {
    for (std::string_view style : HairStyles) {
        if (style == name) return true;
    }
    return false;
}

}  // namespace Varnel::Dorvalo::ScriptableObjects::Looks
