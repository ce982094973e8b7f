// Badge painting: a dark rim, the pattern inside it, and a soft highlight over the top.
#include "platform/gui/BadgePainter.h"

#include <cmath>
#include <string>

#include "platform/gui/PixelPainter.h"
#include "platform/gui/Shapes.h"
#include "platform/gui/SpriteCache.h"

namespace engine {
namespace {

Color Pick(std::span<const Color> colours, size_t i) {
    // With one colour given, index 1 is clamped to 0, so a two-colour pattern comes out plain.
    if (colours.empty()) return Color::white();
    return colours[std::min(i, colours.size() - 1)];
}

bool InBand(float x, float centre, float halfWidth) { return std::fabs(x - centre) < halfWidth; }

// The width and height shrink by twice the amount, which keeps the centre in place.
Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

bool InShape(BadgeShape shape, const Rect& r, float x, float y) {
    return shape == BadgeShape::Shield ? Shapes::InShield(x, y, r) : Shapes::InRoundedRect(x, y, r, r.height * 0.06f);
}

// A dark rim, the pattern inside it, and light from above: a white veil fading out by the middle.
std::shared_ptr<Texture2D> Paint(const std::string& pattern, std::span<const Color> colours, BadgeShape shape, int w, int h) {
    PixelPainter p(w, h);
    const float fw = float(w), fh = float(h);
    const Rect outer = shape == BadgeShape::Shield ? Rect(fw * 0.1f, fh * 0.03f, fw * 0.8f, fh * 0.94f) : Rect(1, 1, fw - 2, fh - 2);
    // The rim scales with the picture: 128 pixels wide gives 4.48 pixels.
    const Rect inner = Inset(outer, fw * 0.035f);
    // The dark shape is filled whole and the pattern then covers its inside, so what stays visible
    // around the edge is the rim. The veil must come last to lie over the pattern.
    p.FillSolid([&](float x, float y) { return InShape(shape, outer, x, y); }, Color(0.07f, 0.08f, 0.1f, 1), outer);
    p.Fill([&](float x, float y) { return InShape(shape, inner, x, y); },
           [&](float x, float y) {
               // Coordinates are relative to the inner rectangle, so the pattern spans the area
               // within the rim and not the whole texture.
               return BadgePainter::PatternColor(pattern, colours, (x - inner.x) / inner.width, (y - inner.y) / inner.height);
           },
           inner);
    p.Fill([&](float x, float y) { return InShape(shape, inner, x, y) && y < inner.center().y; },
           [&](float, float y) { return Color(1, 1, 1, 0.22f * (1 - (y - inner.y) / (inner.height / 2))); }, inner);
    return p.Finish();
}

}  // namespace

Color BadgePainter::PatternColor(std::string_view pattern, std::span<const Color> c, float u, float v) {
    const Color ground = Pick(c, 0), second = Pick(c, 1);
    const auto either = [&](bool useSecond) { return useSecond ? second : ground; };
    // Five bands numbered 0 to 4, the odd ones in the second colour, so both edges show the
    // ground: u = 0.3 gives 1.5, band 1, the second colour.
    if (pattern == "stripes") return either(int(std::floor(u * 5)) % 2 == 1);
    if (pattern == "halves") return either(u >= 0.5f);
    if (pattern == "hoops") return either(int(std::floor(v * 5)) % 2 == 1);
    if (pattern == "cross") return either(InBand(u, 0.5f, 0.1f) || InBand(v, 0.42f, 0.1f));
    // u equals v along the line from top left to bottom right, and the sash is the band around it.
    if (pattern == "sash") return either(InBand(u - v, 0, 0.15f));
    if (pattern == "quarters") return either((u < 0.5f) != (v < 0.45f));
    // The band's centre lies at v = 0.3 in the middle and 0.7 at either side; v grows downwards,
    // so the chevron points up.
    if (pattern == "chevron") return either(InBand(v, 0.3f + std::fabs(u - 0.5f) * 0.8f, 0.1f));
    if (pattern == "border") return either(u < 0.14f || u > 0.86f || v < 0.12f || v > 0.88f);
    if (pattern == "tricolour") return u < 1.0f / 3 ? ground : u < 2.0f / 3 ? second : Pick(c, 2);
    return ground;
}

std::shared_ptr<Sprite> BadgePainter::Badge(std::string_view pattern, std::span<const Color> colours, BadgeShape shape,
                                            int size) {
    // Raised before the key is built, so sizes of 16 and below share one sprite.
    size = std::max(size, 16);
    std::string key = "badge:" + std::string(pattern) + ":" + std::to_string(int(shape)) + ":" + std::to_string(size);
    // Whatever changes the picture must be part of the key, or two different badges would share a
    // sprite.
    for (Color c : colours) SpriteCache::AddColor(key, c);
    return SpriteCache::Get(key, [&] {
        // Integer division rounds down: a flag of size 128 is 128 by 85.
        const int w = size, h = shape == BadgeShape::Flag ? size * 2 / 3 : size;
        // Painted on the worker while the screen is being built: a badge is a large picture.
        auto texture = Texture2D::PaintedInBackground(
            w, h, [pattern = std::string(pattern), colours = std::vector<Color>(colours.begin(), colours.end()), shape](Texture2D& t) {
                // Runs with its own copies of the pattern and colours, since the caller's views
                // may be gone by the time the worker paints.
                t.SetPixels(Paint(pattern, colours, shape, t.width(), t.height())->pixels());
            });
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->filterMode = FilterMode::Bilinear;
        return Sprite::Create(texture);
    });
}

}  // namespace engine
