// The renderer's per-resource slot: object names on the current context and the version they
// hold. Freed names wait in a queue until the renderer's thread can delete them.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

struct GpuHandle {
    uint32_t ids[3] = {0, 0, 0};  // backend's own use (texture; or vertex array, vertex and index buffers)
    uint64_t version = 0;         // resource version last uploaded
    uint32_t context = 0;         // context generation the ids belong to; 0 = none
    uint32_t vertexCapacity = 0;
    uint32_t indexCapacity = 0;

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) {}  // copies of a resource start without GPU objects
    GpuHandle& operator=(const GpuHandle&) { return *this; }
    ~GpuHandle();

    bool ValidFor(uint32_t generation) const { return context != 0 && context == generation; }

    // Names released by destroyed resources, per kind; the backend drains these once a frame.
    struct Released {
        uint32_t context;
        uint32_t ids[3];
        bool isTexture;
    };
    static std::vector<Released>& releaseQueue();
    bool isTexture = false;
};

}  // namespace engine
