// GLSL 3.30 sources of the forward renderer's programs.
#pragma once

namespace engine {

struct GlShaderSources {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
};

}  // namespace engine
