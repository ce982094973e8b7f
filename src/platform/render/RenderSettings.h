// Scene-wide look: ambient light, fog and the sky. Scene builders set these when they build.
#pragma once
#include "platform/render/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class SkyMode {
    Gradient,    // a dome from the horizon colour up to the top colour, ground colour below
    SolidColor,  // the camera's background colour
};

class RenderSettings {
public:
    static inline Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.62f, 0.70f, 0.78f, 1.0f};
    static inline float fogDensity = 0.004f;  // exponential modes
    static inline float fogStartDistance = 60.0f;  // linear mode
    static inline float fogEndDistance = 400.0f;
    static inline SkyMode skyMode = SkyMode::Gradient;
    static inline Color skyTopColor{0.22f, 0.42f, 0.74f, 1.0f};
    static inline Color skyHorizonColor{0.70f, 0.80f, 0.90f, 1.0f};
    static inline Color skyGroundColor{0.30f, 0.32f, 0.30f, 1.0f};

    static void Reset();
};

}  // namespace engine
