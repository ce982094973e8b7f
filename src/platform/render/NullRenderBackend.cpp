// Headless screenshots fail loudly rather than writing an empty picture.
#include "platform/render/NullRenderBackend.h"

#include "platform/core/Debug.h"

namespace engine {

bool NullRenderBackend::WriteScreenshot(const std::string& path) {
    Debug::LogError("Screenshot " + path + " not written: headless runs draw nothing (open a window to render)");
    return false;
}

}  // namespace engine
