// Flag painting on the canvas kit's pixel painter.
#include "presentation/LanguageFlags.h"

#include "localization/CurrentLanguage.h"
#include "platform/gui/PixelPainter.h"
#include "platform/gui/Shapes.h"
#include "platform/gui/SpriteCache.h"
#include "platform/gui/SpritePainter.h"

namespace Varnel::Dorvalo::LanguageFlags {
namespace {

using engine::Color;
using engine::Rect;

// Flag picks a painter by language code and gives it to the sprite cache under a key of its own;
// two paintings must not share a key. Both painters fill the same rounded card, with OnCard as the
// mask, and differ only in the function that picks a colour for a position.
constexpr int Width = 96, Height = 64;
constexpr float Corner = 10;

const Rect Card(0, 0, float(Width), float(Height));

bool OnCard(float x, float y) { return engine::Shapes::InRoundedRect(x, y, Card, Corner); }

std::shared_ptr<engine::Sprite> Iran() {
    return engine::SpritePainter::PaintedInAtlas(Width, Height, {}, [](engine::PixelPainter& p) {
        const Color green(0.14f, 0.6f, 0.25f, 1), white(1, 1, 1, 1), red(0.86f, 0.1f, 0.12f, 1);
        // The bands split at 64/3 and 128/3, so y = 10 is green, y = 30 white and y = 50 red.
        p.Fill(OnCard, [&](float, float y) { return y < Height / 3.0f ? green : y < 2 * Height / 3.0f ? white : red; });
    });
}

std::shared_ptr<engine::Sprite> England() {
    return engine::SpritePainter::PaintedInAtlas(Width, Height, {}, [](engine::PixelPainter& p) {
        const Color white(1, 1, 1, 1), red(0.8f, 0.07f, 0.15f, 1);
        // This is half an arm's thickness, 6.4: the upright runs from x = 41.6 to 54.4.
        const float bar = Height * 0.1f;
        p.Fill(OnCard, [&](float x, float y) {
            const bool cross = std::abs(x - Width / 2.0f) < bar || std::abs(y - Height / 2.0f) < bar;
            return cross ? red : white;
        });
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> Flag(int languageCode) {
    if (languageCode == Localization::Farsi) return engine::SpriteCache::Get("flag-FA", Iran);
    return engine::SpriteCache::Get("flag-EN", England);
}

}  // namespace Varnel::Dorvalo::LanguageFlags
