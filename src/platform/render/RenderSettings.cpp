// The default look, written once.
#include "platform/render/RenderSettings.h"

namespace engine {
namespace {
// Holds the starting value of the scene-wide look in one place, read both when the static settings
// are initialised and when Reset restores them. A new setting needs a field here, a static
// definition and a line in Reset, or it would carry over from one scene to the next.
struct Defaults {
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.62f, 0.70f, 0.78f, 1.0f};
    float fogDensity = 0.004f;
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;
    SkyMode skyMode = SkyMode::Gradient;
    Color skyTopColor{0.22f, 0.42f, 0.74f, 1.0f};
    Color skyHorizonColor{0.70f, 0.80f, 0.90f, 1.0f};
    Color skyGroundColor{0.30f, 0.32f, 0.30f, 1.0f};
};
// Has to stay above the statics below: objects in one source file are initialised in order, and
// they copy from it.
const Defaults kDefaults;
}  // namespace

Color RenderSettings::ambientLight = kDefaults.ambientLight;
bool RenderSettings::fog = kDefaults.fog;
FogMode RenderSettings::fogMode = kDefaults.fogMode;
Color RenderSettings::fogColor = kDefaults.fogColor;
float RenderSettings::fogDensity = kDefaults.fogDensity;
float RenderSettings::fogStartDistance = kDefaults.fogStartDistance;
float RenderSettings::fogEndDistance = kDefaults.fogEndDistance;
SkyMode RenderSettings::skyMode = kDefaults.skyMode;
Color RenderSettings::skyTopColor = kDefaults.skyTopColor;
Color RenderSettings::skyHorizonColor = kDefaults.skyHorizonColor;
Color RenderSettings::skyGroundColor = kDefaults.skyGroundColor;
RenderSettings::LightPool RenderSettings::lightPool;

void RenderSettings::Reset() {
    ambientLight = kDefaults.ambientLight;
    fog = kDefaults.fog;
    fogMode = kDefaults.fogMode;
    fogColor = kDefaults.fogColor;
    fogDensity = kDefaults.fogDensity;
    fogStartDistance = kDefaults.fogStartDistance;
    fogEndDistance = kDefaults.fogEndDistance;
    skyMode = kDefaults.skyMode;
    skyTopColor = kDefaults.skyTopColor;
    skyHorizonColor = kDefaults.skyHorizonColor;
    skyGroundColor = kDefaults.skyGroundColor;
    // The pool has no entry in Defaults; its own member initialisers apply, and their fade
    // distance of 0 turns it off.
    lightPool = {};
}

}  // namespace engine
