// A footballer's head-and-shoulders picture drawn from his looks: skin, hair colour and one of
// the hair styles the content may name (bald, buzz, short, sidepart, curly, spiky, mohawk,
// long, ponytail, afro), in his shirt colour, optionally cut to a round backdrop. Each distinct portrait is painted once per run.
#pragma once
#include <memory>
#include <string_view>

#include "platform/gui/Sprite.h"
#include "platform/render/Color.h"

namespace engine {

struct PortraitLooks {
    Color skin{0.85f, 0.66f, 0.5f, 1};
    Color hair{0.1f, 0.08f, 0.06f, 1};
    std::string_view hairStyle = "short";  // an unknown style draws short hair
    Color shirt{0.8f, 0.1f, 0.1f, 1};
    Color backdrop = Color::clear();  // unless clear: a disc behind the picture, which is cut to it
};

class PortraitPainter {
public:
    static std::shared_ptr<Sprite> Portrait(const PortraitLooks& looks, int size = 128);
};

}  // namespace engine
