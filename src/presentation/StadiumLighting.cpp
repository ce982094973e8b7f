// Light and sky settings.
#include "presentation/StadiumLighting.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;

constexpr float NightFogDensity = 0.003f;
constexpr float OvercastFog = 1.3f;
constexpr float PoolMargin = 6, PoolFade = 28, PoolBeyond = 0.22f;

struct Light {
    engine::Vector3 angles;  // of the light's travel: pitch down, then heading
    Color color;
    float intensity;
    Color ambient;
};

// The light falls on the grass at the sun's height: the ambient and the sun's colour are kept
// near neutral at every hour so the pitch stays green and its lines white.
Light For(const StadiumLighting::Sky& look) {
    if (look.time == "night")
        return look.floodlights ? Light{{65, 25, 0}, {0.94f, 0.97f, 1, 1}, 0.8f, {0.2f, 0.22f, 0.27f, 1}}
                                : Light{{50, -40, 0}, {0.55f, 0.62f, 0.8f, 1}, 0.45f, {0.2f, 0.22f, 0.3f, 1}};
    if (look.time == "dusk") {
        Light dusk{{30, 70, 0}, {1, 0.84f, 0.68f, 1}, 0.85f, {0.47f, 0.48f, 0.54f, 1}};
        if (look.floodlights) dusk.ambient = dusk.ambient + Color(0.06f, 0.06f, 0.06f, 0);
        return dusk;
    }
    return {{52, -35, 0}, {1, 0.96f, 0.88f, 1}, 1.0f, {0.42f, 0.45f, 0.5f, 1}};
}

// Fog over the ground: the dusk haze is kept greyer than the sky so it does not tint the lines;
// night fog swallows what the floodlights leave dark; rain and snow thicken it to a mist.
void ApplyFog(const StadiumLighting::Sky& look) {
    Color colour = look.fog;
    float density = look.fogDensity;
    if (look.time == "dusk") {
        colour = Color::Lerp(colour, {0.62f, 0.63f, 0.68f, 1}, 0.6f);
        density *= 0.6f;
    } else if (look.time == "night" && look.floodlights) {
        density = std::max(density, NightFogDensity);
    }
    if (look.overcast) density *= OvercastFog;
    engine::RenderSettings::fog = density > 0;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;
    engine::RenderSettings::fogColor = colour;
    engine::RenderSettings::fogDensity = density;
}

}  // namespace

void StadiumLighting::Apply(const Sky& look) {
    Light light = For(look);
    if (look.overcast) {
        light.intensity *= 0.55f;
        light.ambient = light.ambient * 1.2f;
        light.ambient.a = 1;
    }
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(light.angles);
    auto* component = sun->AddComponent<engine::Light>();
    component->color = light.color;
    component->intensity = light.intensity;

    engine::RenderSettings::ambientLight = light.ambient;
    engine::RenderSettings::skyMode = engine::SkyMode::Gradient;
    engine::RenderSettings::skyTopColor = look.top;
    engine::RenderSettings::skyHorizonColor = look.horizon;
    engine::RenderSettings::skyGroundColor = look.fog * 0.6f;
    engine::RenderSettings::skyGroundColor.a = 1;
    ApplyFog(look);
    engine::RenderSettings::lightPool = {};
    if (look.time == "night" && look.floodlights)
        engine::RenderSettings::lightPool = {look.pitchHalf + engine::Vector2(PoolMargin, PoolMargin), PoolFade, PoolBeyond};
}

}  // namespace Varnel::Dorvalo
