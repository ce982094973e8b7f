// Deferred release of GPU names: resources may die anywhere, names die on the render thread.
#include "platform/render/GpuHandle.h"

#include <mutex>

namespace engine {

namespace {
struct ReleaseQueue {
    std::mutex mutex;
    std::vector<GpuHandle::Released> released;
};
ReleaseQueue& queue() {
    static auto* q = new ReleaseQueue();  // never destroyed: resources die at exit too
    return *q;
}
}  // namespace

GpuHandle::~GpuHandle() {
    if (context == 0) return;
    ReleaseQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.released.push_back({kind, context, {ids[0], ids[1], ids[2]}});
}

std::vector<GpuHandle::Released> GpuHandle::TakeReleased() {
    std::vector<Released> taken;  // empty when nothing died: no allocation in a quiet frame
    ReleaseQueue& q = queue();
    std::lock_guard lock(q.mutex);
    taken.swap(q.released);
    return taken;
}

}  // namespace engine
