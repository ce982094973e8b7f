// GLSL 3.30 sources of the forward renderer's programs.
#pragma once
#include <string>

namespace engine {

struct GlShaderSources {
    static const char* const kMeshVertex;    // both after MeshVariantHeader
    static const char* const kMeshFragment;
    // The #version line and the #defines of one surface variant; fogMode 0 none, 1 linear,
    // 2 exponential, 3 exponential squared.
    static std::string MeshVariantHeader(bool textured, bool lit, bool cutout, int fogMode, bool additive,
                                         bool skinned, bool twoSided, bool stroke, bool fogByVertex);
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    static const char* const kPostVertex;
    static const char* const kResolveFragment;  // after a header that defines SAMPLES
    static const char* const kFxaaFragment;     // after the header below
    static const char* const kPlainHeader;
};

}  // namespace engine
