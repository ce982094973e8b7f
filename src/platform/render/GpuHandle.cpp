// Deferred release of GPU names: resources may die anywhere, names die on the render thread.
#include "platform/render/GpuHandle.h"

namespace engine {

GpuHandle::~GpuHandle() {
    if (context != 0) releaseQueue().push_back({kind, context, {ids[0], ids[1], ids[2]}});
}

std::vector<GpuHandle::Released>& GpuHandle::releaseQueue() {
    static auto* queue = new std::vector<Released>();  // never destroyed: resources die at exit too
    return *queue;
}

}  // namespace engine
