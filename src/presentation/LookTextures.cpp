// Texture painting. Small deterministic noise keeps large surfaces from looking flat; it uses
// its own hash, never the game's random stream.
#include "presentation/LookTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/Application.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/render/BlockFont.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::Vector3;
constexpr float Pi = engine::Mathf::PI;

float Hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth noise in [0, 1]: hashed values on a lattice of cells 1 << shift texels wide, blended
// between with a smoothstep. Its grain is coarser than a texel, so a pixel that samples the
// texture a few texels apart (far grass, seen with no mipmaps) still gets a calm, coherent value.
class LatticeNoise {
public:
    LatticeNoise(int width, int height, int shift, int seed)
        : shift_(shift), columns_((width >> shift) + 2), values_(size_t(columns_) * size_t((height >> shift) + 2)),
          ease_(size_t(1) << shift) {
        for (size_t i = 0; i < values_.size(); ++i)
            values_[i] = Hash(int(i % size_t(columns_)) + seed, int(i / size_t(columns_)) - seed);
        for (size_t i = 0; i < ease_.size(); ++i) {
            const float t = (float(i) + 0.5f) / float(ease_.size());
            ease_[i] = t * t * (3 - 2 * t);
        }
    }
    float At(int x, int y) const {
        const int within = (1 << shift_) - 1;
        const float fx = ease_[size_t(x & within)], fy = ease_[size_t(y & within)];
        const float* row = &values_[size_t(y >> shift_) * size_t(columns_) + size_t(x >> shift_)];
        const float* next = row + columns_;
        return (row[0] + (row[1] - row[0]) * fx) * (1 - fy) + (next[0] + (next[1] - next[0]) * fx) * fy;
    }

private:
    int shift_, columns_;
    std::vector<float> values_, ease_;
};

Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// 0 or 1: which of the two mowing colours the point (metres from the centre spot) gets.
int MowBand(std::string_view pattern, float x, float z, engine::Vector2 pitch) {
    const float stripe = pitch.x / 9.0f;  // 18 stripes from goal line to goal line
    const auto band = [](float v, float width) { return int(std::floor(v / width)) & 1; };
    if (pattern == "stripes") return band(x + pitch.x, stripe);
    if (pattern == "checks") return band(x + pitch.x, stripe) ^ band(z + pitch.y, pitch.y / 5.0f);
    if (pattern == "circles") return band(std::sqrt(x * x + z * z), stripe * 0.8f);
    if (pattern == "diagonal") return band(x + z + 2 * pitch.x, stripe * 1.2f);
    return 0;
}

Vector3 Direction(float u, float v) {
    const float y = 2 * v - 1, ring = std::sqrt(std::max(0.0f, 1 - y * y)), az = 2 * Pi * u;
    return {ring * std::cos(az), y, ring * std::sin(az)};
}

// Points spread evenly over the sphere (a golden-angle spiral).
std::vector<Vector3> SpreadPoints(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float y = 1 - 2 * (float(i) + 0.5f) / float(count), ring = std::sqrt(1 - y * y);
        const float az = float(i) * 2.39996323f;
        points.push_back({ring * std::cos(az), y, ring * std::sin(az)});
    }
    return points;
}

bool NearAny(const std::vector<Vector3>& points, Vector3 d, float cosRadius) {
    for (const Vector3& p : points)
        if (Vector3::Dot(p, d) > cosRadius) return true;
    return false;
}

// True where the ball's second colour goes.
bool BallMark(std::string_view pattern, Vector3 d, const std::vector<Vector3>& spots) {
    const float az = std::atan2(d.z, d.x);
    if (pattern == "classic") return NearAny(spots, d, 0.93f);
    if (pattern == "panels") return (int(std::floor((az + Pi) / (Pi / 3))) & 1) == 1;
    if (pattern == "swirl") return std::sin(3 * az + 5 * d.y) > 0.35f;
    if (pattern == "stripes") return (int(std::floor((d.y + 1) * 4)) & 1) == 1;
    if (pattern == "stars" || pattern == "dots") return NearAny(spots, d, pattern == "stars" ? 0.985f : 0.97f);
    return false;
}

void FillRect(engine::Texture2D& t, int x0, int y0, int w, int h, Color c) {
    for (int y = std::max(0, y0); y < std::min(t.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(t.width(), x0 + w); ++x) t.SetPixel(x, y, c);
}

Color Contrast(Color background) {
    const float luminance = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
    return luminance > 0.6f ? Color(0.08f, 0.1f, 0.2f, 1) : Color(1, 1, 1, 1);
}

// Block letters scaled up, centred in the panel whose bottom row is `panelY`.
void Letters(engine::Texture2D& t, std::string_view text, int panelY, Color ink) {
    const int w = LookTextures::BoardPanelWidth, h = LookTextures::BoardPanelHeight;
    const int length = int(text.size()) * engine::BlockFont::kAdvance - 1;
    const int scale = std::max(1, std::min(3, (w - 16) / std::max(1, length)));
    const int x0 = (w - length * scale) / 2, y0 = panelY + (h - engine::BlockFont::kGlyphHeight * scale) / 2;
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < engine::BlockFont::kGlyphHeight; ++row)
            for (int col = 0; col < engine::BlockFont::kGlyphWidth; ++col)
                if (engine::BlockFont::Pixel(text[i], col, row))
                    FillRect(t, x0 + (int(i) * engine::BlockFont::kAdvance + col) * scale,
                             y0 + (engine::BlockFont::kGlyphHeight - 1 - row) * scale, scale, scale, ink);
}

}  // namespace

Color LookTextures::ColorOf(const ScriptableObjects::PictureDesign& design, size_t i, Color fallback) {
    if (design.Colors.empty()) return fallback;
    return ToColor(design.Colors[std::min(i, design.Colors.size() - 1)]);
}

std::shared_ptr<engine::Texture2D> LookTextures::Grass(const ScriptableObjects::PictureDesign& design,
                                                       engine::Vector2 pitch, engine::Vector2 area) {
    // Nobody sees the grass of a simulated match: one texel of it will do.
    const int Width = engine::Application::isUnwatched ? 1 : 1024, Height = engine::Application::isUnwatched ? 1 : 640;
    const Color tones[2] = {ColorOf(design, 0, {0.25f, 0.55f, 0.22f, 1}), ColorOf(design, 1, {0.3f, 0.62f, 0.26f, 1})};
    auto texture = engine::Texture2D::PaintedInBackground(
        Width, Height, [tones, pattern = design.Pattern, pitch, area](engine::Texture2D& t) {
            const int w = t.width(), h = t.height();
            // Grain a few texels across, and patches, carry most of the variation: a strong grain
            // of single texels, sampled without mipmaps, would glitter on the far side of the
            // pitch. A faint one is kept so that near grass still looks like grass, not cloud.
            const LatticeNoise fine(w, h, 2, 0), patches(w, h, 4, 7);  // 4 and 16 texels
            for (int py = 0; py < h; ++py) {
                const float z = (float(py) + 0.5f) / float(h) * 2 * area.y - area.y;
                for (int px = 0; px < w; ++px) {
                    const float x = (float(px) + 0.5f) / float(w) * 2 * area.x - area.x;
                    const float grain = 0.95f + 0.03f * Hash(px, py) + 0.05f * fine.At(px, py) + 0.03f * patches.At(px, py);
                    t.SetPixel(px, py, Shade(tones[MowBand(pattern, x, z, pitch)], grain));
                }
            }
        });
    texture->name = "Grass";
    // Bilinear, no mipmaps: the software rasteriser's level-of-detail work per pixel costs more
    // than all the rest of the grass, and the play camera sees it magnified, where mipmaps
    // change nothing. Far off, only the grain could shimmer: it is painted a few texels coarse.
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return texture;
}

std::shared_ptr<engine::Texture2D> LookTextures::Ball(const ScriptableObjects::PictureDesign& design) {
    constexpr int Width = 256, Height = 128;
    const Color ground = ColorOf(design, 0, Color::white()), mark = ColorOf(design, 1, Color::black());
    auto texture = engine::Texture2D::PaintedInBackground(Width, Height, [ground, mark, pattern = design.Pattern](engine::Texture2D& t) {
        const std::vector<Vector3> spots = SpreadPoints(pattern == "classic" ? 12 : pattern == "stars" ? 24 : 40);
        for (int py = 0; py < Height; ++py)
            for (int px = 0; px < Width; ++px) {
                const Vector3 d = Direction((float(px) + 0.5f) / Width, (float(py) + 0.5f) / Height);
                t.SetPixel(px, py, BallMark(pattern, d, spots) ? mark : ground);
            }
    });
    texture->name = "Ball";
    texture->filterMode = engine::FilterMode::Trilinear;
    return texture;
}

std::shared_ptr<engine::Texture2D> LookTextures::Net() {
    constexpr int Size = 32, Cord = 3;
    auto texture = std::make_shared<engine::Texture2D>(Size, Size, Color::clear());
    texture->name = "Net";
    texture->filterMode = engine::FilterMode::Trilinear;
    const Color cord(0.95f, 0.95f, 0.95f, 0.9f);
    FillRect(*texture, 0, 0, Size, Cord, cord);
    FillRect(*texture, 0, 0, Cord, Size, cord);
    return texture;
}

std::shared_ptr<engine::Texture2D> LookTextures::Boards(const std::vector<std::string>& sponsors,
                                                        const std::vector<Color>& backgrounds) {
    const int panels = int(sponsors.size());
    auto texture = std::make_shared<engine::Texture2D>(BoardPanelWidth, BoardPanelHeight * std::max(1, panels));
    texture->name = "Boards";
    texture->filterMode = engine::FilterMode::Trilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    for (int i = 0; i < panels; ++i) {
        const Color back = backgrounds.empty() ? Color(0.1f, 0.2f, 0.6f, 1) : backgrounds[size_t(i) % backgrounds.size()];
        const int y = i * BoardPanelHeight;
        FillRect(*texture, 0, y, BoardPanelWidth, BoardPanelHeight, back);
        FillRect(*texture, 0, y, BoardPanelWidth, 2, Shade(back, 0.6f));  // a darker foot and head
        FillRect(*texture, 0, y + BoardPanelHeight - 2, BoardPanelWidth, 2, Shade(back, 0.6f));
        Letters(*texture, sponsors[size_t(i)], y, Contrast(back));
    }
    return texture;
}

}  // namespace Varnel::Dorvalo
