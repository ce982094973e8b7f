// Scene-wide look: ambient light, fog and the sky. Scene builders set these when they build.
#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class SkyMode {
    Gradient,    // a dome from the horizon colour up to the top colour, ground colour below
    SolidColor,  // the camera's background colour
};

class RenderSettings {
public:
    // Ground lit by floodlights: full light over the rectangle (half extents in X and Z round
    // the origin), falling to `lightBeyond` of it over `fadeDistance` metres outside. Off while
    // the fade distance is 0.
    struct LightPool {
        Vector2 halfSize;
        float fadeDistance = 0;
        float lightBeyond = 1;
    };

    static Color ambientLight;
    static bool fog;
    static FogMode fogMode;
    static Color fogColor;
    static float fogDensity;        // exponential modes
    static float fogStartDistance;  // linear mode
    static float fogEndDistance;
    static SkyMode skyMode;
    static Color skyTopColor;
    static Color skyHorizonColor;
    static Color skyGroundColor;
    static LightPool lightPool;

    // Back to the defaults: a clear day over a green pitch (scene switches and tests).
    static void Reset();
};

}  // namespace engine
