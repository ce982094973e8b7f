// Platform identity; desktop unless the command line asks for touch.
#include "platform/services/PlatformInfo.h"

namespace engine {
namespace {
bool g_touch = false;
}

bool PlatformInfo::IsTouch() { return g_touch; }

void PlatformInfo::SetTouch(bool touch) { g_touch = touch; }

}  // namespace engine
