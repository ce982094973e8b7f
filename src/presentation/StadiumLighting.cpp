// Light and sky settings.
#include "presentation/StadiumLighting.h"

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;

struct Light {
    engine::Vector3 angles;  // of the light's travel: pitch down, then heading
    Color color;
    float intensity;
    Color ambient;
};

Light For(const StadiumLighting::Sky& look) {
    if (look.time == "night")
        return look.floodlights ? Light{{62, 25, 0}, {1, 0.98f, 0.94f, 1}, 0.85f, {0.36f, 0.38f, 0.42f, 1}}
                                : Light{{50, -40, 0}, {0.55f, 0.62f, 0.8f, 1}, 0.45f, {0.2f, 0.22f, 0.3f, 1}};
    if (look.time == "dusk")
        return {{18, 70, 0}, {1, 0.72f, 0.45f, 1}, 0.95f, {0.36f, 0.32f, 0.34f, 1}};
    return {{52, -35, 0}, {1, 0.96f, 0.88f, 1}, 1.0f, {0.42f, 0.45f, 0.5f, 1}};
}

}  // namespace

void StadiumLighting::Apply(const Sky& look) {
    Light light = For(look);
    if (look.overcast) {
        light.intensity *= 0.65f;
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
    engine::RenderSettings::fog = look.fogDensity > 0;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;
    engine::RenderSettings::fogColor = look.fog;
    engine::RenderSettings::fogDensity = look.fogDensity;
}

}  // namespace Varnel::Dorvalo
