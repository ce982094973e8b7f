// Ball and pitch icons, painted from the same designs the match draws.
#include "presentation/ItemIcons.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/gui/PixelPainter.h"
#include "platform/gui/SpriteAtlas.h"
#include "platform/gui/SpriteCache.h"
#include "platform/gui/SpritePainter.h"
#include "presentation/LookTextures.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;

// Paints pictures of balls and pitches from a PictureDesign and caches them. Ball and Pitch look
// up a key made of the kind, the pattern and the colours, so equal designs share one sprite.
// PaintBall projects the ball's surface texture onto a sphere; PaintPitch asks OnLine about each
// pixel first and MowBand for the grass between the lines. Anything else that changes the picture
// must go into the key as well, as width does.
std::string Key(const char* kind, const ScriptableObjects::PictureDesign& design) {
    std::string key = std::string(kind) + ":" + design.Pattern;
    for (const ScriptableObjects::ColorRGBA& c : design.Colors) engine::SpriteCache::AddColor(key, LookTextures::ToColor(c));
    return key;
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The ball's own surface picture wrapped on a lit sphere seen from the front.
std::shared_ptr<engine::Sprite> PaintBall(const ScriptableObjects::PictureDesign& design) {
    constexpr int Size = 128;
    return engine::SpritePainter::PaintedInAtlas(Size, Size, {}, [surface = LookTextures::Ball(design)](engine::PixelPainter& p) {
        constexpr float R = Size / 2.0f - 2;
        const auto inside = [](float x, float y) {
            const float dx = x - Size / 2.0f, dy = y - Size / 2.0f;
            return dx * dx + dy * dy <= R * R;
        };
        const auto paint = [&](float x, float y) {
            // The pixel becomes a point on a unit sphere: x to the right, y up (hence the minus)
            // and z towards the viewer.
            const float nx = (x - Size / 2.0f) / R, ny = -(y - Size / 2.0f) / R;
            // The fmax guards the root against a tiny negative value from rounding at the rim.
            const float nz = std::sqrt(std::fmax(0.0f, 1 - nx * nx - ny * ny));
            // Longitude and latitude become texture coordinates: the centre of the icon reads u
            // 0.6, v 0.5, and the added 0.1 turns the ball a little.
            const float u = 0.5f + std::atan2(nx, nz) / (2 * std::numbers::pi_v<float>) + 0.1f;
            const float v = std::acos(std::fmax(-1.0f, std::fmin(1.0f, ny))) / std::numbers::pi_v<float>;
            const int px = int(u * float(surface->width())) % surface->width();
            // At the very bottom v is 1, which would land one row past the last.
            const int py = std::min(surface->height() - 1, int(v * float(surface->height())));
            // Light comes from the upper left, in front. The centre gets 0.45 + 0.55 * 0.82, about
            // 0.9, and the unlit side keeps 0.45.
            const float light = 0.45f + 0.55f * std::fmax(0.0f, -0.35f * nx + 0.45f * ny + 0.82f * nz);
            return Scaled(surface->GetPixel(px, py), light);
        };
        p.Fill(inside, paint);
    });
}

int MowBand(const std::string& pattern, float u, float v) {
    const int stripe = int(std::floor(u * 12));
    if (pattern == "stripes") return stripe % 2;
    // Twelve by eight cells are square in a 3:2 picture. At u 0.3, v 0.2 the cell is 3 + 1, even,
    // so the first tone.
    if (pattern == "checks") return (stripe + int(std::floor(v * 8))) % 2;
    if (pattern == "diagonal") return int(std::floor((u + v) * 10)) % 2;
    if (pattern == "circles") {
        const float du = (u - 0.5f) * 1.5f, dv = v - 0.5f;
        return int(std::sqrt(du * du + dv * dv) * 14) % 2;
    }
    // An unknown pattern gives plain grass in the first tone.
    return 0;
}

bool OnLine(float u, float v) {
    // A share of the width; the height is two thirds of it, so v distances use W * 1.5 for the
    // same thickness.
    constexpr float W = 0.012f;
    const float du = (u - 0.5f) * 1.5f, dv = v - 0.5f;
    const float centre = std::sqrt(du * du + dv * dv);
    const bool border = u < 0.05f + W || u > 0.95f - W || v < 0.07f + W * 1.5f || v > 0.93f - W * 1.5f;
    const bool inPitch = u > 0.05f && u < 0.95f && v > 0.07f && v < 0.93f;
    const bool box = (u < 0.2f || u > 0.8f) && v > 0.28f && v < 0.72f &&
                     (std::fabs(u - 0.2f) < W || std::fabs(u - 0.8f) < W || std::fabs(v - 0.28f) < W * 1.5f ||
                      std::fabs(v - 0.72f) < W * 1.5f);
    return inPitch && (border || std::fabs(u - 0.5f) < W || std::fabs(centre - 0.2f) < W * 1.5f || box);
}

// A pitch seen from above: the two grass tones mown in the design's pattern, and white lines.
// One sample a pixel: the lines are wide enough at these sizes. The big squad-screen pictures
// are too large for the atlas and are painted when first shown.
std::shared_ptr<engine::Sprite> PaintPitch(const ScriptableObjects::PictureDesign& design, int width) {
    const int height = width * 2 / 3;
    const Color tones[2] = {LookTextures::ColorOf(design, 0, {0.25f, 0.55f, 0.22f, 1}),
                            LookTextures::ColorOf(design, 1, {0.3f, 0.62f, 0.26f, 1})};
    // The painter may run after this call returns, so it holds copies of the tones and the
    // pattern, not a reference to the design.
    auto texture = engine::Texture2D::Deferred(width, height, [tones, pattern = design.Pattern](engine::Texture2D& t) {
        const Color line(0.95f, 0.97f, 0.95f, 1);
        const int w = t.width(), h = t.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
                t.SetPixel(x, h - 1 - y, OnLine(u, v) ? line : tones[MowBand(pattern, u, v)]);
            }
    });
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return engine::SpriteAtlas::Add(texture, {});
}

}  // namespace

std::shared_ptr<engine::Sprite> ItemIcons::Ball(const ScriptableObjects::PictureDesign& design) {
    return engine::SpriteCache::Get(Key("BallIcon", design), [&] { return PaintBall(design); });
}

std::shared_ptr<engine::Sprite> ItemIcons::Pitch(const ScriptableObjects::PictureDesign& design, int width) {
    return engine::SpriteCache::Get(Key("PitchIcon", design) + ":" + std::to_string(width),
                                    [&] { return PaintPitch(design, width); });
}

}  // namespace Varnel::Dorvalo
