// Painting of the generated panels, discs and icons.
#include "platform/gui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/gui/PixelPainter.h"
#include "platform/gui/Shapes.h"
#include "platform/gui/SpriteAtlas.h"
#include "platform/gui/SpriteCache.h"

namespace engine {
namespace {

// Paints panels, discs, rings and icons from inside tests over pixel coordinates. A request
// becomes a key, and SpriteCache calls the paint lambda only when that key is new. Except for
// White, the lambda goes through PaintedInAtlas, which queues the painting in the background and
// gives the texture to SpriteAtlas at once. The painting can therefore outlive the request, which
// is why those lambdas capture their values by copy.
constexpr int kGradientHeight = 64;  // gradient panels slice only across: the fade needs height

// Radius 8 and border 1 of kind "panel" start the key as "panel:8:1", followed by four channels
// per colour. Whatever changes the pixels must be in here, or two different pictures would share
// one sprite.
std::string Key(const char* kind, std::initializer_list<int> numbers, std::initializer_list<Color> colours) {
    std::string key = kind;
    for (int n : numbers) key += ":" + std::to_string(n);
    for (Color c : colours) SpriteCache::AddColor(key, c);
    return key;
}

// Border ring then fill, both with rounded corners; `paint` gives the fill colour at a point.
template <class Paint>
void PaintPanel(PixelPainter& p, int radius, Color border, int borderWidth, Paint&& paint) {
    const Rect outer(0, 0, float(p.width()), float(p.height()));
    float fillRadius = float(radius);
    Rect inner = outer;
    // Without a visible border the fill takes the whole outer shape at the full radius.
    if (borderWidth > 0 && border.a > 0) {
        // This paints the full shape, not a ring; the fill must come afterwards to cover the
        // middle.
        p.FillSolid([&](float x, float y) { return Shapes::InRoundedRect(x, y, outer, float(radius)); }, border);
        const float bw = float(borderWidth);
        inner = Rect(bw, bw, outer.width - 2 * bw, outer.height - 2 * bw);
        // Reducing the radius by the border width keeps both corner arcs on one centre, so the
        // border stays even: radius 8 with border 2 fills at radius 6. A border wider than the
        // radius gives square inner corners.
        fillRadius = std::max(0.0f, float(radius) - bw);
    }
    p.Fill([&](float x, float y) { return Shapes::InRoundedRect(x, y, inner, fillRadius); }, paint);
}

// End points in pixels; InSegment adds the round ends.
struct Stroke {
    Vector2 from, to;
};

// Both strokes share one test, so the place where they meet or cross is painted once, which
// matters for translucent colours.
void TwoStrokes(PixelPainter& p, Stroke a, Stroke b, float halfWidth, Color c) {
    p.FillSolid([&](float x, float y) {
        return Shapes::InSegment(x, y, a.from, a.to, halfWidth) || Shapes::InSegment(x, y, b.from, b.to, halfWidth);
    }, c);
}

// A triangle pointing down, turned a quarter `turns` times, over a darker rim.
void PaintPointer(PixelPainter& p, int turns, Color c) {
    const float s = float(p.width());
    const auto turned = [&](float fx, float fy) {
        // One quarter turn takes (x, y) to (1 - y, x). The tip at (0.5, 0.86) goes to (0.14, 0.5),
        // pointing left, then to (0.5, 0.14), up, then to (0.86, 0.5), right.
        for (int i = 0; i < turns; ++i) {
            const float x = fx;
            fx = 1 - fy;
            fy = x;
        }
        return Vector2(fx * s, fy * s);
    };
    const auto triangle = [&](float inset, Color colour) {
        const Vector2 a = turned(0.12f + inset, 0.2f + inset * 0.6f), b = turned(0.88f - inset, 0.2f + inset * 0.6f),
                      tip = turned(0.5f, 0.86f - inset);
        p.FillSolid([&](float x, float y) { return Shapes::InTriangle(x, y, a, b, tip); }, colour);
    };
    // The full-size dark triangle goes first; the inset one on top leaves it showing as a rim.
    triangle(0, Color(0.05f, 0.05f, 0.08f, 0.9f));
    triangle(0.09f, c);
}

// A loudspeaker with sound waves, or with a cross where the waves would be.
void PaintSpeaker(PixelPainter& p, bool on, Color c) {
    const float s = float(p.width());
    // A narrow box on the left that flares out to the middle of the picture, listed in order
    // around the outline as InPolygon needs.
    const Vector2 body[6] = {{0.14f * s, 0.38f * s}, {0.3f * s, 0.38f * s}, {0.5f * s, 0.2f * s},
                             {0.5f * s, 0.8f * s},   {0.3f * s, 0.62f * s}, {0.14f * s, 0.62f * s}};
    p.FillSolid([&](float x, float y) { return Shapes::InPolygon(x, y, body, 6); }, c);
    const float stroke = 0.06f * s;
    if (!on) {
        TwoStrokes(p, {{0.62f * s, 0.36f * s}, {0.88f * s, 0.64f * s}}, {{0.88f * s, 0.36f * s}, {0.62f * s, 0.64f * s}},
                   stroke, c);
        return;
    }
    for (float radius : {0.2f * s, 0.34f * s})
        p.FillSolid([&](float x, float y) {
            const float dx = x - 0.5f * s, dy = y - 0.5f * s, d = std::sqrt(dx * dx + dy * dy);
            // Keeps the part of a ring around the centre that lies to the right, within about 48
            // degrees of horizontal. The nearer wave covers distances of 0.152 to 0.248 of the
            // width.
            return dx > 0.05f * s && std::fabs(dy) < dx * 1.1f && std::fabs(d - radius) < stroke * 0.8f;
        }, c);
}

void PaintIcon(PixelPainter& p, IconShape shape, Color c) {
    // Icon coordinates are fractions of the width in both directions, so the picture is expected
    // to be square.
    const float s = float(p.width());
    const auto at = [s](float fx, float fy) { return Vector2(fx * s, fy * s); };
    const float stroke = 0.075f * s;
    switch (shape) {
        case IconShape::Pause:
            // The bars cover 0.27 to 0.43 and 0.57 to 0.73, even about the middle.
            for (float left : {0.27f, 0.57f})
                p.FillSolid([&](float x, float y) { return Shapes::InRoundedRect(x, y, Rect(left * s, 0.2f * s, 0.16f * s, 0.6f * s), 0.04f * s); }, c);
            break;
        case IconShape::Play:
            p.FillSolid([&](float x, float y) { return Shapes::InTriangle(x, y, at(0.32f, 0.2f), at(0.8f, 0.5f), at(0.32f, 0.8f)); }, c);
            break;
        case IconShape::ArrowLeft:
        case IconShape::ArrowRight: {
            // The tail mirrors the tip about 0.5, so one pair of strokes draws either arrow.
            const float tip = shape == IconShape::ArrowLeft ? 0.34f : 0.66f, tail = 1 - tip;
            TwoStrokes(p, {at(tail, 0.2f), at(tip, 0.5f)}, {at(tip, 0.5f), at(tail, 0.8f)}, stroke, c);
            break;
        }
        case IconShape::Close:
            TwoStrokes(p, {at(0.25f, 0.25f), at(0.75f, 0.75f)}, {at(0.75f, 0.25f), at(0.25f, 0.75f)}, stroke, c);
            break;
        case IconShape::Check:
            TwoStrokes(p, {at(0.2f, 0.52f), at(0.42f, 0.74f)}, {at(0.42f, 0.74f), at(0.8f, 0.28f)}, stroke, c);
            break;
        case IconShape::Star: {
            Vector2 points[10];
            for (int i = 0; i < 10; ++i) {
                // Starts straight up, since y runs down, and steps by 36 degrees. Even points lie
                // on the outer radius and odd ones on the inner, which makes five spikes.
                const float angle = -1.5707964f + float(i) * 0.62831855f;
                const float radius = (i % 2 == 0 ? 0.45f : 0.19f) * s;
                points[i] = Vector2(0.5f * s + radius * std::cos(angle), 0.52f * s + radius * std::sin(angle));
            }
            p.FillSolid([&](float x, float y) { return Shapes::InPolygon(x, y, points, 10); }, c);
            break;
        }
        case IconShape::Plus:
            TwoStrokes(p, {at(0.5f, 0.22f), at(0.5f, 0.78f)}, {at(0.22f, 0.5f), at(0.78f, 0.5f)}, stroke, c);
            break;
        case IconShape::PointerDown: PaintPointer(p, 0, c); break;
        case IconShape::PointerLeft: PaintPointer(p, 1, c); break;
        case IconShape::PointerUp: PaintPointer(p, 2, c); break;
        case IconShape::PointerRight: PaintPointer(p, 3, c); break;
        case IconShape::SoundOn:
        case IconShape::SoundOff: PaintSpeaker(p, shape == IconShape::SoundOn, c); break;
    }
}

}  // namespace

std::shared_ptr<Sprite> SpritePainter::White() {
    return SpriteCache::Get("white", [] {
        // This texture is filled when made, so it needs no painter.
        return SpriteAtlas::Add(std::make_shared<Texture2D>(4, 4, Color::white()), {});
    });
}

std::shared_ptr<Sprite> SpritePainter::RoundedPanel(Color fill, int radius, Color border, int borderWidth) {
    // Sizes are clamped before the key is built, so a radius of -3 and one of 0 share a sprite.
    radius = std::max(radius, 0);
    borderWidth = std::max(borderWidth, 0);
    return SpriteCache::Get(Key("panel", {radius, borderWidth}, {fill, border}), [=] {
        // The slice border must hold the whole corner arc or border, whichever is larger, plus one
        // texel. Radius 8 with border 2 gives an edge of 9 and a 22 texel square, whose middle 4
        // texels stretch.
        const int edge = std::max(radius, borderWidth) + 1;
        const float e = float(edge);
        return PaintedInAtlas(2 * edge + 4, 2 * edge + 4, SpriteBorder{e, e, e, e}, [=](PixelPainter& p) {
            PaintPanel(p, radius, border, borderWidth, [fill](float, float) { return fill; });
        });
    });
}

std::shared_ptr<Sprite> SpritePainter::GradientPanel(Color top, Color bottom, int radius, Color border, int borderWidth) {
    // The height is fixed, so a larger radius than half of it could not fit.
    radius = std::clamp(radius, 0, kGradientHeight / 2);
    borderWidth = std::max(borderWidth, 0);
    return SpriteCache::Get(Key("gradient", {radius, borderWidth}, {top, bottom, border}), [=] {
        const int edge = std::max(radius, borderWidth) + 1;
        const float e = float(edge);
        // No top or bottom slice: the full height stretches together and the fade stays
        // continuous.
        return PaintedInAtlas(2 * edge + 4, kGradientHeight, SpriteBorder{e, 0, e, 0}, [=](PixelPainter& p) {
            const float h = float(kGradientHeight);
            // y counts from the top, so y 16 of 64 is a quarter of the way from top to bottom
            // colour.
            PaintPanel(p, radius, border, borderWidth, [=](float, float y) { return Color::Lerp(top, bottom, y / h); });
        });
    });
}

std::shared_ptr<Sprite> SpritePainter::Circle(Color fill, int diameter) {
    diameter = std::max(diameter, 2);
    return SpriteCache::Get(Key("circle", {diameter}, {fill}), [=] {
        return PaintedInAtlas(diameter, diameter, {}, [=](PixelPainter& p) {
            const float r = float(diameter) / 2;
            p.FillSolid([r](float x, float y) { return Shapes::InCircle(x, y, {r, r}, r); }, fill);
        });
    });
}

std::shared_ptr<Sprite> SpritePainter::Ring(Color colour, int diameter, int thickness) {
    diameter = std::max(diameter, 2);
    return SpriteCache::Get(Key("ring", {diameter, thickness}, {colour}), [=] {
        return PaintedInAtlas(diameter, diameter, {}, [=](PixelPainter& p) {
            // A thickness of the radius or more leaves no hole and gives a full disc.
            const float r = float(diameter) / 2, inner = std::max(0.0f, r - float(thickness));
            p.FillSolid([=](float x, float y) { return Shapes::InCircle(x, y, {r, r}, r) && !Shapes::InCircle(x, y, {r, r}, inner); },
                        colour);
        });
    });
}

std::shared_ptr<Sprite> SpritePainter::Icon(IconShape shape, Color colour, int size) {
    size = std::max(size, 8);
    return SpriteCache::Get(Key("icon", {int(shape), size}, {colour}), [=] {
        std::shared_ptr<Sprite> sprite = PaintedInAtlas(size, size, {}, [=](PixelPainter& p) { PaintIcon(p, shape, colour); });
        // Set inside the callback, before the cache shares the sprite. Just the two arrows follow
        // the reading direction; the pointer triangles keep their side.
        sprite->mirrorsWithLayout = shape == IconShape::ArrowLeft || shape == IconShape::ArrowRight;
        return sprite;
    });
}

std::shared_ptr<Sprite> SpritePainter::PaintedInAtlas(int w, int h, SpriteBorder border,
                                                      std::function<void(PixelPainter&)> paint) {
    // The callback is moved into the task because this function may return before the painting
    // runs.
    auto texture = Texture2D::PaintedInBackground(w, h, [paint = std::move(paint)](Texture2D& t) {
        PixelPainter p(t.width(), t.height());
        paint(p);
        t.SetPixels(p.Finish()->pixels());
    });
    // Add needs just the texture's size now and defers copying the pixels, so the painting needn't
    // be finished here.
    return SpriteAtlas::Add(texture, border);
}

}  // namespace engine
