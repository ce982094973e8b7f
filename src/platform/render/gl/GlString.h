// A driver string (version, renderer) for log lines; "unknown" where the driver gives none.
#pragma once
#include <epoxy/gl.h>

#include <string>

namespace engine {

inline std::string GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "unknown";
}

}  // namespace engine
