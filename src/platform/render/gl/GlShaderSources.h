// GLSL 3.30 sources of the forward renderer's programs.
#pragma once

namespace engine {

struct GlShaderSources {
    static const char* const kMeshVertex;  // after kPlainHeader or kSkinnedHeader
    static const char* const kMeshFragment;
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    static const char* const kPostVertex;
    static const char* const kFxaaFragment;  // after one of the headers below
    static const char* const kGatherHeader;  // texture gathers (most drivers)
    static const char* const kPlainHeader;
    static const char* const kSkinnedHeader;  // meshes posed by their bones
};

}  // namespace engine
