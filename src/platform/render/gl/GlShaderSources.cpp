// The forward renderer's shaders: one surface program (lit or unlit by a uniform, fog, cut-out)
// and the sky dome drawn behind everything at the far plane.
#include "platform/render/gl/GlShaderSources.h"

namespace engine {

const char* const GlShaderSources::kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTexST;         // scale xy, offset zw
uniform vec3 uSunDirection;  // toward the sun
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uLightPool;     // half extents xy of the lit ground, fade distance, light left beyond (z = 0: none)
out vec3 vWorldPosition;
out vec2 vUV;
out vec4 vColor;
out vec3 vLightFront;
out vec3 vLightBack;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vUV = aUV * uTexST.xy + uTexST.zw;
    vColor = aColor;
    // Lighting per vertex: the art is low-poly and the sun directional, and the software
    // rasteriser pays for every per-pixel instruction. Both sides, for two-sided surfaces.
    float d = dot(normalize(uNormalMatrix * aNormal), uSunDirection);
    // Floodlights light a pool round the pitch: beyond it the light falls away with distance.
    float pool = 1.0;
    if (uLightPool.z > 0.0) {
        float beyond = length(max(abs(world.xz) - uLightPool.xy, 0.0));
        pool = mix(1.0, uLightPool.w, clamp(beyond / uLightPool.z, 0.0, 1.0));
    }
    vec3 sun = uSunColor * pool;
    vec3 ambient = uAmbient * mix(1.0, pool, 0.5);
    vLightFront = ambient + sun * max(d, 0.0);
    vLightBack = ambient + sun * max(-d, 0.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const GlShaderSources::kMeshFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec2 vUV;
in vec4 vColor;
in vec3 vLightFront;
in vec3 vLightBack;
uniform sampler2D uMainTex;
uniform int uTextured;
uniform vec4 uColor;
uniform int uLit;
uniform int uCutout;
uniform int uAdditive;
uniform vec3 uCameraPosition;
uniform int uFogMode;        // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;     // density, start, end
out vec4 fragColor;
float Visibility(float d) {
    if (uFogMode == 1) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.x * d);
    if (uFogMode == 3) { float k = uFogParams.x * d; return exp(-k * k); }
    return 1.0;
}
void main() {
    vec4 c = uColor * vColor;
    if (uTextured == 1) c *= texture(uMainTex, vUV);
    if (uCutout == 1 && c.a < 0.5) discard;
    if (uLit == 1) c.rgb *= gl_FrontFacing ? vLightFront : vLightBack;
    if (uFogMode != 0) {
        float v = Visibility(length(vWorldPosition - uCameraPosition));
        // Fog hides a glow by dimming it; it hides a surface by replacing it with the fog colour.
        c.rgb = uAdditive == 1 ? c.rgb * v : mix(uFogColor, c.rgb, v);
    }
    fragColor = c;
}
)";

const char* const GlShaderSources::kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;  // unit dome vertex
uniform mat4 uViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
    // The gradient is worked out per vertex, so a pixel of sky costs next to nothing.
    float y = aDirection.y;
    vColor = y >= 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, min(-y * 6.0, 1.0));
    // w = 0 puts the dome at infinity around the camera; z = w pins it to the far plane.
    gl_Position = (uViewProjection * vec4(aDirection, 0.0)).xyww;
}
)";

const char* const GlShaderSources::kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

}  // namespace engine
