// The drawing kit goes through the immediate-mode GUI; pictures through the 2D layer's painters.
#include "presentation/GeneralHelper.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"
#include "platform/gui/BadgePainter.h"
#include "platform/gui/GUI.h"
#include "platform/gui/PortraitPainter.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"

using engine::Color;
using engine::GUI;
using engine::Rect;
using engine::Vector2;

namespace {

// Turns positions given as screen fractions into pixel rectangles and draws them through the GUI,
// with the fraction overloads for text all ending in DrawShadowText. Screen size is read at each
// call, so the layout follows a change of resolution. Beside the drawing there are small helpers
// for time, distance and ray casts, and two functions that translate catalogue records into the
// input of the badge and portrait painters.
float W() { return float(engine::Screen::width); }
float H() { return float(engine::Screen::height); }

std::string TwoDigits(long long n) {
    // Large enough for the longest 64-bit number with its sign and the terminator; two digits is a
    // minimum width, not a limit.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", n);
    return buffer;
}

}  // namespace

std::string GeneralHelper::TimeToString(float seconds) {
    // A time span keeps whole milliseconds.
    const long long ms = std::llround(double(seconds) * 1000.0);
    // Each part is cut down, not rounded, and the minutes wrap at 60: 3725.5 s is 62 minutes, 5
    // seconds and 500 ms, which gives "02 : 05 : 50".
    const long long minutes = ms / 60000 % 60, secs = ms / 1000 % 60, hundredths = ms % 1000 / 10;
    return TwoDigits(minutes) + " : " + TwoDigits(secs) + " : " + TwoDigits(hundredths);
}

void GeneralHelper::DrawShadowText(const Rect& rect, std::string_view text, Color color) {
    // The shadow is drawn first so that the text lies over it, and its alpha follows the text's,
    // so both fade together. The GUI colour ends as white, not as it was before, so a caller using
    // its own tint has to set it again.
    GUI::color = Color(0, 0, 0, ShadowAlphaShare * color.a);
    GUI::Label(Rect(rect.x + ShadowOffset, rect.y + ShadowOffset, rect.width, rect.height), text);
    GUI::color = color;
    GUI::Label(rect, text);
    GUI::color = Color::white();
}

void GeneralHelper::DrawShadowTextFactor(const Rect& f, std::string_view text, Color color) {
    DrawShadowText(Rect(f.x * W(), f.y * H(), f.width * W(), f.height * H()), text, color);
}

void GeneralHelper::DrawShadowTextFactor(Vector2 pos, Vector2 size, std::string_view text, Color color) {
    DrawShadowTextFactor(Rect(pos.x, pos.y, size.x, size.y), text, color);
}

void GeneralHelper::DrawShadowTextFactorCenter(Vector2 pos, Vector2 size, std::string_view text, Color color) {
    DrawShadowTextFactor(Rect(pos.x - size.x / 2, pos.y - size.y / 2, size.x, size.y), text, color);
}

void GeneralHelper::DrawCenterTexture(Vector2 pos, Vector2 size, const engine::Texture2D* t) {
    // Only the size is scaled by the screen: on a screen 1920 wide, a width of 0.1 is 192 pixels,
    // and the left edge lies 96 pixels left of pos.x.
    GUI::DrawTexture(Rect(pos.x - size.x * W() / 2, pos.y - size.y * H() / 2, size.x * W(), size.y * H()), t);
}

void GeneralHelper::DrawCenterTextureFactor(Vector2 posFactor, Vector2 size, const engine::Texture2D* t) {
    GUI::DrawTexture(Rect((posFactor.x - size.x / 2) * W(), (posFactor.y - size.y / 2) * H(), size.x * W(), size.y * H()), t);
}

void GeneralHelper::DrawTextureQue(Vector2 posFactor, Vector2 size, Vector2 delta, int count, const engine::Texture2D* t) {
    for (int i = 0; i < count; ++i) {
        DrawCenterTextureFactor(posFactor, size, t);
        // The first copy sits at the given centre: from x = 0.4 with a step of 0.05, three copies
        // land at 0.4, 0.45 and 0.5. A count of zero draws nothing.
        posFactor += delta;
    }
}

float GeneralHelper::HDistance(engine::Vector3 v1, engine::Vector3 v2) {
    const float dx = v1.x - v2.x, dz = v1.z - v2.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool GeneralHelper::RaycastAll(const engine::Ray& r, float distance, engine::RaycastHit& hit) {
    hit = engine::RaycastHit{};
    // One buffer serves all calls, so casts through here must stay on one thread.
    static std::vector<engine::RaycastHit> hits;  // reused: a cast each frame allocates nothing
    engine::Physics::RaycastAll(r.origin, r.direction, hits, distance);
    if (hits.empty()) return false;
    // The whole list is searched, so the order of the hits does not matter; at equal distance the
    // earlier one is kept.
    const engine::RaycastHit* nearest = &hits.front();
    for (const engine::RaycastHit& h : hits)
        if (h.distance < nearest->distance) nearest = &h;
    hit = *nearest;
    return true;
}

std::shared_ptr<engine::Sprite> GeneralHelper::TeamFlag(const Varnel::Dorvalo::ScriptableObjects::Team& team) {
    std::vector<Color> colours;
    for (const auto& c : team.FlagImage.Colors) colours.push_back(ToColor(c));
    // Only countries get the flag shape; every other team type gets a shield.
    const engine::BadgeShape shape = team.TeamType == Varnel::Dorvalo::Gameplay::TeamTypes::Country
                                         ? engine::BadgeShape::Flag
                                         : engine::BadgeShape::Shield;
    return engine::BadgePainter::Badge(team.FlagImage.Pattern, colours, shape);
}

std::shared_ptr<engine::Sprite> GeneralHelper::PlayerPortrait(const Varnel::Dorvalo::ScriptableObjects::Player& player,
                                                              Varnel::Dorvalo::ScriptableObjects::ColorRGBA shirt) {
    engine::PortraitLooks looks;
    looks.skin = ToColor(player.m_SkinMaterial);
    looks.hair = ToColor(player.HairColor);
    // An empty style in the record means no hair. The view points into the player's own string, so
    // the record must outlive the painter call below.
    looks.hairStyle = player.HairStyle.empty() ? std::string_view("bald") : std::string_view(player.HairStyle);
    looks.shirt = ToColor(shirt);
    looks.backdrop = Color(0.8f, 0.86f, 0.92f, 1);
    return engine::PortraitPainter::Portrait(looks);
}
