// The forward renderer's shaders: the surface program in its variants, the sky dome drawn behind
// everything at the far plane, and the post-process pass.
#include "platform/render/gl/GlShaderSources.h"

namespace engine {

// The surface program is built in variants, one per feature set (TEXTURED, LIT, TWO_SIDED for lit
// surfaces seen from both sides, CUTOUT, FOG 1-3, FOG_BY_VERTEX for finely meshed surfaces,
// ADDITIVE, SKINNED for meshes posed here from their bones) rather than branching on uniforms:
// the software rasteriser runs every instruction of a shader for every block of pixels, and any
// discard in a shader turns off its early depth test, so hidden pixels would be shaded in full.
const char* const GlShaderSources::kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uDepthBias;  // added to clip z: decals pull toward the camera off the ground they lie on
uniform vec4 uColor;
// The colour, lit, that the texel is multiplied by: worked out here so that a pixel interpolates
// one colour and not a colour and its light.
out vec4 vColor;
#ifdef TWO_SIDED
out vec4 vColorBack;
#endif
#ifdef STROKE
uniform vec2 uHalfViewport;     // pixels
uniform float uStrokeMinPixels;
#endif
#ifdef SKINNED
layout(location = 4) in uvec2 aSkin;  // bone, material slot
uniform mat4 uBones[32];              // each bone's pose in the mesh's space
uniform vec4 uSlotColors[8];
#endif
#ifdef TEXTURED
uniform vec4 uTexST;         // scale xy, offset zw
out vec2 vUV;
#endif
#ifdef FOG
uniform vec3 uCameraPosition;
#ifdef FOG_BY_VERTEX
out float vVisibility;  // worked out here where the triangles are small enough not to show it
#else
out vec3 vFromCamera;
#endif
#endif
#ifdef LIT
uniform mat3 uNormalMatrix;
uniform vec3 uSunDirection;  // toward the sun
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uLightPool;     // half extents xy of the lit ground, fade distance, light left beyond (z = 0: none)
#endif
void main() {
#ifdef SKINNED
    mat4 bone = uBones[aSkin.x];
    vec3 position = (bone * vec4(aPosition, 1.0)).xyz;
    vec3 normal = mat3(bone) * aNormal;
    vec4 colour = uColor * aColor * uSlotColors[aSkin.y];
#else
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vec4 colour = uColor * aColor;
#endif
    vec4 world = uModel * vec4(position, 1.0);
#ifdef STROKE
    // aUV is this vertex's offset in the ground plane from its stroke's centre line. One sample
    // a pixel breaks a stroke thinner than a pixel into dashes, so a thin one is drawn
    // uStrokeMinPixels wide and as much fainter: it covers the same share of the picture.
    vec3 side = mat3(uModel) * vec3(aUV.x, 0.0, aUV.y);
    vec3 centre = world.xyz - side;
    vec4 c = uViewProjection * vec4(centre, 1.0);
    vec4 s = uViewProjection * vec4(centre + side, 1.0);
    vec4 a = uViewProjection * vec4(centre + cross(vec3(0.0, 1.0, 0.0), side), 1.0);
    if (c.w > 0.0 && s.w > 0.0 && a.w > 0.0 && dot(side, side) > 0.0) {
        vec2 toSide = (s.xy / s.w - c.xy / c.w) * uHalfViewport;
        vec2 toAlong = (a.xy / a.w - c.xy / c.w) * uHalfViewport;
        float halfWidth = abs(toSide.x * toAlong.y - toSide.y * toAlong.x) / max(length(toAlong), 1e-6);
        float widen = clamp(0.5 * uStrokeMinPixels / max(halfWidth, 1e-6), 1.0, 8.0);
        world.xyz = centre + side * widen;
        colour.a /= widen;
    }
#endif
#ifdef TEXTURED
    vUV = aUV * uTexST.xy + uTexST.zw;
#endif
#ifdef FOG_BY_VERTEX
    vVisibility = Visibility(length(world.xyz - uCameraPosition));
#elif defined(FOG)
    vFromCamera = world.xyz - uCameraPosition;
#endif
#ifdef LIT
    // Lighting per vertex: the art is low-poly and the sun directional, and the software
    // rasteriser pays for every per-pixel instruction.
    float d = dot(normalize(uNormalMatrix * normal), uSunDirection);
    // Floodlights light a pool round the pitch: beyond it the light falls away with distance.
    float pool = 1.0;
    if (uLightPool.z > 0.0) {
        float beyond = length(max(abs(world.xz) - uLightPool.xy, 0.0));
        pool = mix(1.0, uLightPool.w, clamp(beyond / uLightPool.z, 0.0, 1.0));
    }
    vec3 sun = uSunColor * pool;
    vec3 ambient = uAmbient * mix(1.0, pool, 0.5);
    vColor = vec4(colour.rgb * (ambient + sun * max(d, 0.0)), colour.a);
#ifdef TWO_SIDED
    vColorBack = vec4(colour.rgb * (ambient + sun * max(-d, 0.0)), colour.a);
#endif
#else
    vColor = colour;
#endif
    gl_Position = uViewProjection * world;
    gl_Position.z += uDepthBias;
}
)";

const char* const GlShaderSources::kMeshFragment = R"(
in vec4 vColor;
#ifdef TWO_SIDED
in vec4 vColorBack;
#endif
out vec4 fragColor;
#ifdef TEXTURED
uniform sampler2D uMainTex;
in vec2 vUV;
#endif
#ifdef FOG
uniform vec3 uFogColor;
#ifdef FOG_BY_VERTEX
in float vVisibility;
#else
in vec3 vFromCamera;
#endif
#endif
void main() {
#ifdef TWO_SIDED
    vec4 c = gl_FrontFacing ? vColor : vColorBack;
#else
    vec4 c = vColor;
#endif
#ifdef TEXTURED
    c *= texture(uMainTex, vUV);
#endif
#ifdef CUTOUT
    if (c.a < 0.5) discard;
#endif
#ifdef FOG
#ifdef FOG_BY_VERTEX
    float v = vVisibility;
#else
    float v = Visibility(length(vFromCamera));
#endif
#ifdef ADDITIVE
    c.rgb *= v;  // fog hides a glow by dimming it
#else
    c.rgb = mix(uFogColor, c.rgb, v);  // and a surface by turning it into the fog colour
#endif
#endif
    fragColor = c;
}
)";

// Both stages: fog is worked out per vertex or per pixel, as the variant says.
const char* const kFogVisibility = R"(
uniform vec3 uFogParams;     // density, start, end
float Visibility(float d) {
#if FOG == 1
    return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
    return exp(-uFogParams.x * d);
#else
    float k = uFogParams.x * d;
    return exp(-k * k);
#endif
}
)";

std::string GlShaderSources::MeshVariantHeader(bool textured, bool lit, bool cutout, int fogMode, bool additive,
                                               bool skinned, bool twoSided, bool stroke, bool fogByVertex) {
    std::string header = "#version 330 core\n";
    if (twoSided) header += "#define TWO_SIDED\n";
    if (fogMode != 0 && fogByVertex) header += "#define FOG_BY_VERTEX\n";
    if (skinned) header += "#define SKINNED\n";
    if (textured) header += "#define TEXTURED\n";
    if (lit) header += "#define LIT\n";
    if (cutout) header += "#define CUTOUT\n";
    if (fogMode != 0) header += "#define FOG " + std::to_string(fogMode) + "\n";
    if (additive) header += "#define ADDITIVE\n";
    if (stroke) header += "#define STROKE\n";
    if (fogMode != 0) header += kFogVisibility;
    return header;
}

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

// A triangle that covers the screen, from the vertex index alone (no buffers).
const char* const GlShaderSources::kPostVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The multisampled scene averaged into the back buffer. A blit would do the same, but llvmpipe
// builds its resolve shader afresh in every process, which costs the first frame tens of ms;
// this program comes from the shader cache like the others.
const char* const GlShaderSources::kResolveFragment = R"(
uniform sampler2DMS uScene;
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 sum = texelFetch(uScene, p, 0);
    for (int i = 1; i < SAMPLES; ++i) sum += texelFetch(uScene, p, i);
    fragColor = sum * (1.0 / float(SAMPLES));
}
)";

// Fast approximate anti-aliasing from plain fetches of a pixel and its four neighbours, and no
// filtered reads: the software rasteriser runs both sides of every branch, so the pass costs
// all its reads and arithmetic at every pixel. Across an edge, a pixel is blended toward the
// neighbour that differs most, the more the less it looks like its surroundings (stair corners
// most, straight runs least). A pixel brighter or darker than both neighbours on one axis is a
// line one pixel thin (a far pitch line) and stays as drawn: blending would dissolve it.
// The neighbours are read in full and the one blended with is picked among them: a fifth fetch
// costs less than a sixth one (llvmpipe, 1280x720, about 0.2-0.4 ms a frame).
const char* const GlShaderSources::kFxaaFragment = R"(
uniform sampler2D uScene;
uniform ivec2 uLast;  // the last texel's position
out vec4 fragColor;
const float EdgeMin = 0.0625, EdgeRelative = 0.125;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 c = texelFetch(uScene, p, 0).rgb;
    vec3 n = texelFetch(uScene, min(p + ivec2(0, 1), uLast), 0).rgb;
    vec3 s = texelFetch(uScene, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(uScene, min(p + ivec2(1, 0), uLast), 0).rgb;
    vec3 w = texelFetch(uScene, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    // Green stands for luma: it carries most of it.
    vec4 d = c.g - vec4(n.g, s.g, e.g, w.g);  // how much brighter than each neighbour
    float brighter = max(-min(min(d.x, d.y), min(d.z, d.w)), 0.0);  // the brightest neighbour over the pixel
    float darker = max(max(max(d.x, d.y), max(d.z, d.w)), 0.0);     // the pixel over the darkest neighbour
    float range = brighter + darker;
    float edge = max(EdgeMin, (c.g + brighter) * EdgeRelative);
    vec2 nearer = min(d.xz, d.yw), further = max(d.xz, d.yw);  // per axis
    bool thin = any(greaterThan(nearer, vec2(edge * 0.5))) || any(lessThan(further, vec2(-edge * 0.5)));
    bool rows = abs(d.x + d.y) >= abs(d.z + d.w);
    vec2 pair = rows ? d.xy : d.zw;
    bool first = abs(pair.x) >= abs(pair.y);
    vec3 partner = rows ? (first ? n : s) : (first ? e : w);
    float unlike = abs(d.x + d.y + d.z + d.w) * 0.25 / max(range, 1e-4);
    float weight = range < edge || thin ? 0.0 : 0.5 * unlike;
    fragColor = vec4(mix(c, partner, weight), 1.0);
}
)";

const char* const GlShaderSources::kPlainHeader = "#version 330 core\n";

}  // namespace engine
