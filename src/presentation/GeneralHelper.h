// The older display layer's drawing kit, callable during the GUI pass: shadowed texts and
// textures placed by screen fractions, a time-span formatter, ground-plane distance, the
// nearest ray hit. Also where screens get the generated pictures of catalogue records (team
// flags, footballer portraits), painted once and shared.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/ColorRGBA.h"
#include "platform/gui/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
struct Player;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

class GeneralHelper {
public:
    static inline float DeltaTime = 0;  // not written here

    static constexpr float ShadowOffset = 3;       // pixels right and down
    static constexpr float ShadowAlphaShare = 0.7f;  // of the text colour's alpha

    // "mm : ss : hh": the span's minutes component (whole hours not shown), seconds and
    // hundredths, each with two digits.
    static std::string TimeToString(float seconds);

    // Label in the current skin's label style with a black shadow; rect in pixels.
    static void DrawShadowText(const engine::Rect& rect, std::string_view text, engine::Color color);
    // The same with the rectangle in screen fractions.
    static void DrawShadowTextFactor(const engine::Rect& rectFactor, std::string_view text, engine::Color color);
    static void DrawShadowTextFactor(engine::Vector2 pos, engine::Vector2 size, std::string_view text, engine::Color color);
    // pos is the rectangle's centre.
    static void DrawShadowTextFactorCenter(engine::Vector2 pos, engine::Vector2 size, std::string_view text,
                                           engine::Color color);
    // pos in pixels, size in screen fractions.
    static void DrawCenterTexture(engine::Vector2 pos, engine::Vector2 size, const engine::Texture2D* t);
    static void DrawCenterTextureFactor(engine::Vector2 posFactor, engine::Vector2 size, const engine::Texture2D* t);
    // `count` copies, the centre moving by `delta` (screen fractions) after each.
    static void DrawTextureQue(engine::Vector2 posFactor, engine::Vector2 size, engine::Vector2 delta, int count,
                               const engine::Texture2D* t);

    // Distance in the ground plane; height ignored.
    static float HDistance(engine::Vector3 v1, engine::Vector3 v2);
    // The nearest physics hit along the ray within `distance`; false with `hit` cleared if none.
    static bool RaycastAll(const engine::Ray& r, float distance, engine::RaycastHit& hit);

    static int Encode(int num) { return num; }
    static int Decode(int num) { return num; }
    static void DropItems() {}

    // A team's badge (clubs) or flag (countries) from its FlagImage design.
    static std::shared_ptr<engine::Sprite> TeamFlag(const Varnel::Dorvalo::ScriptableObjects::Team& team);
    // A footballer's round portrait from his looks, in the given shirt colour.
    static std::shared_ptr<engine::Sprite> PlayerPortrait(const Varnel::Dorvalo::ScriptableObjects::Player& player,
                                                          Varnel::Dorvalo::ScriptableObjects::ColorRGBA shirt);

    static engine::Color ToColor(Varnel::Dorvalo::ScriptableObjects::ColorRGBA c) { return {c.r, c.g, c.b, c.a}; }
};
