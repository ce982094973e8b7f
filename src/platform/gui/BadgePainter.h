// Team badges and flags painted from a pattern name and its colours (the first colour is the
// ground): a crest for clubs, a waving-free rectangular flag for countries. The pattern names
// are the ones the content may use: plain, stripes, halves, hoops, cross, sash, quarters,
// chevron, border, tricolour. Each distinct badge is painted once per run.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/gui/Sprite.h"
#include "platform/render/Color.h"

namespace engine {

enum class BadgeShape : uint8_t {
    Shield,  // square texture, the crest in its middle
    Flag,    // 3:2 texture
};

class BadgePainter {
public:
    // An unknown pattern paints plain; missing colours repeat the last one given (white if none).
    static std::shared_ptr<Sprite> Badge(std::string_view pattern, std::span<const Color> colours, BadgeShape shape,
                                         int size = 128);
    // The pattern's colour at (u, v), both 0..1 across the badge from its top left.
    static Color PatternColor(std::string_view pattern, std::span<const Color> colours, float u, float v);
};

}  // namespace engine
