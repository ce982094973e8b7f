// Portrait painting in unit coordinates (0..1 across the square), back to front: hair behind
// the head, shirt, neck, head, ears, face, hair in front.
#include "platform/gui/PortraitPainter.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/gui/PixelPainter.h"
#include "platform/gui/Shapes.h"
#include "platform/gui/SpriteCache.h"

namespace engine {
namespace {

constexpr Vector2 kHead{0.5f, 0.42f};
constexpr float kHeadRx = 0.2f, kHeadRy = 0.25f;
constexpr Rect kWhole(0, 0, 1, 1);

// The box around an ellipse or circle, in unit coordinates.
constexpr Rect Around(Vector2 c, float rx, float ry) { return Rect(c.x - rx, c.y - ry, 2 * rx, 2 * ry); }

class Painter {
public:
    Painter(PixelPainter& p, const PortraitLooks& looks) : p_(p), looks_(looks), s_(float(p.width())) {}

    // `bounds` (unit coordinates) must hold the shape; only pixels in it are sampled.
    template <class Inside>
    void Paint(Rect bounds, Inside&& inside, Color c) {
        const float s = s_;
        const bool round = looks_.backdrop.a > 0;
        p_.FillSolid([&](float x, float y) { return (!round || InDisc(x / s, y / s)) && inside(x / s, y / s); }, c,
                     Rect(bounds.x * s, bounds.y * s, bounds.width * s, bounds.height * s));
    }

    void Backdrop() {
        if (looks_.backdrop.a > 0) Paint(kWhole, [](float, float) { return true; }, looks_.backdrop);
    }

    void BackHair() {
        const std::string_view style = looks_.hairStyle;
        if (style == "afro") Circle({0.5f, 0.36f}, 0.31f, looks_.hair);
        if (style == "long") RoundedRect(Rect(0.26f, 0.18f, 0.48f, 0.58f), 0.2f, looks_.hair);
        if (style == "ponytail") Circle({0.5f, 0.15f}, 0.08f, looks_.hair);
    }

    void Body() {
        Ellipse({0.5f, 1.08f}, 0.46f, 0.32f, looks_.shirt);
        // A collar in a darker shade of the shirt.
        Ellipse({0.5f, 0.79f}, 0.12f, 0.05f, looks_.shirt * Color(0.7f, 0.7f, 0.7f, 1));
        RoundedRect(Rect(0.42f, 0.58f, 0.16f, 0.22f), 0.04f, Shade(0.88f));  // neck
    }

    void Head() {
        for (float ex : {0.3f, 0.7f}) Ellipse({ex, 0.45f}, 0.04f, 0.06f, Shade(0.9f));  // ears
        Ellipse(kHead, kHeadRx, kHeadRy, looks_.skin);
        const Color eye(0.12f, 0.1f, 0.1f, 1);
        for (float ex : {0.43f, 0.57f}) {
            Circle({ex, 0.44f}, 0.022f, eye);
            Paint(Rect(ex - 0.05f, 0.37f, 0.1f, 0.03f), [ex](float x, float y) { return Shapes::InSegment(x, y, {ex - 0.035f, 0.385f}, {ex + 0.035f, 0.385f}, 0.011f); },
                  looks_.hair);
        }
        Paint(Rect(0.47f, 0.43f, 0.05f, 0.1f), [](float x, float y) { return Shapes::InSegment(x, y, {0.5f, 0.45f}, {0.49f, 0.51f}, 0.012f); }, Shade(0.8f));
        Paint(Rect(0.43f, 0.55f, 0.14f, 0.04f), [](float x, float y) { return Shapes::InSegment(x, y, {0.45f, 0.57f}, {0.55f, 0.57f}, 0.012f); },
              Color(0.55f, 0.27f, 0.25f, 1));
    }

    void FrontHair() {
        const std::string_view style = looks_.hairStyle;
        if (style == "bald") return;
        const Color hair = looks_.hair;
        if (style == "buzz") {
            Paint(Around(kHead, kHeadRx + 0.01f, kHeadRy + 0.01f), [](float x, float y) { return Shapes::InEllipse(x, y, kHead, kHeadRx + 0.005f, kHeadRy + 0.005f) && y < 0.3f; },
                  hair * Color(1, 1, 1, 0.85f));
            return;
        }
        if (style == "mohawk") {
            RoundedRect(Rect(0.45f, 0.07f, 0.1f, 0.26f), 0.04f, hair);
            return;
        }
        Cap(hair);
        if (style == "sidepart")
            Paint(Rect(0.39f, 0.15f, 0.05f, 0.14f), [](float x, float y) { return Shapes::InSegment(x, y, {0.41f, 0.17f}, {0.42f, 0.27f}, 0.01f); }, Shade(0.95f));
        if (style == "curly" || style == "afro")
            for (int i = 0; i < 7; ++i) {
                const float a = 3.14159f * (0.1f + 0.8f * float(i) / 6);
                const Vector2 c(0.5f - 0.2f * std::cos(a), 0.3f - 0.14f * std::sin(a));
                Circle(c, 0.055f, hair);
            }
        if (style == "spiky")
            for (int i = 0; i < 5; ++i) {
                const float cx = 0.34f + 0.08f * float(i);
                Paint(Rect(cx - 0.05f, 0.08f, 0.1f, 0.16f), [cx](float x, float y) { return Shapes::InTriangle(x, y, {cx - 0.05f, 0.24f}, {cx + 0.01f, 0.08f}, {cx + 0.05f, 0.24f}); },
                      hair);
            }
    }

private:
    // Shapes whose box is known from their own size, painted within exactly that box.
    void Circle(Vector2 c, float r, Color colour) {
        Paint(Around(c, r, r), [c, r](float x, float y) { return Shapes::InCircle(x, y, c, r); }, colour);
    }
    void Ellipse(Vector2 c, float rx, float ry, Color colour) {
        Paint(Around(c, rx, ry), [c, rx, ry](float x, float y) { return Shapes::InEllipse(x, y, c, rx, ry); }, colour);
    }
    void RoundedRect(Rect r, float radius, Color colour) {
        Paint(r, [r, radius](float x, float y) { return Shapes::InRoundedRect(x, y, r, radius); }, colour);
    }
    static bool InDisc(float x, float y) { return Shapes::InCircle(x, y, {0.5f, 0.5f}, 0.5f); }
    // Hair over the top of the head down to the temples, with sideburns.
    void Cap(Color hair) {
        Paint(Rect(0.27f, 0.15f, 0.46f, 0.3f), [](float x, float y) {
            const bool top = Shapes::InEllipse(x, y, {0.5f, 0.36f}, 0.225f, 0.2f) && y < 0.33f;
            const bool sides = Shapes::InEllipse(x, y, kHead, kHeadRx + 0.01f, kHeadRy) && y < 0.44f && std::fabs(x - 0.5f) > 0.17f;
            return top || sides;
        }, hair);
    }
    Color Shade(float k) const { return looks_.skin * Color(k, k, k, 1); }

    PixelPainter& p_;
    const PortraitLooks& looks_;
    float s_;
};

}  // namespace

std::shared_ptr<Sprite> PortraitPainter::Portrait(const PortraitLooks& looks, int size) {
    if (Application::isUnwatched) return SpriteCache::Blank();  // not even the key is worth building
    size = std::max(size, 16);
    std::string key = "portrait:" + std::string(looks.hairStyle) + ":" + std::to_string(size);
    for (Color c : {looks.skin, looks.hair, looks.shirt, looks.backdrop}) SpriteCache::AddColor(key, c);
    return SpriteCache::Get(key, [&] {
        // Painted on the worker, a few ms each: a match asks for its squad's portraits as play
        // starts, and the first one shown waits for its painting only if it is not done yet.
        auto texture = Texture2D::PaintedInBackground(
            size, size, [looks, hairStyle = std::string(looks.hairStyle)](Texture2D& t) {
                PortraitLooks own = looks;
                own.hairStyle = hairStyle;  // the caller's view may not outlive the painting
                PixelPainter p(t.width(), t.height());
                Painter painter(p, own);
                painter.Backdrop();
                painter.BackHair();
                painter.Body();
                painter.Head();
                painter.FrontHair();
                t.SetPixels(p.Finish()->pixels());
            });
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->filterMode = FilterMode::Bilinear;
        return Sprite::Create(texture);
    });
}

}  // namespace engine
