// The renderer's per-resource slot: object names on the current context and the version they
// hold. Names of destroyed resources wait in a queue until the renderer can delete them.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

struct GpuHandle {
    enum class Kind : uint8_t { Mesh, Texture };

    explicit GpuHandle(Kind k) : kind(k) {}
    GpuHandle(const GpuHandle& other) : kind(other.kind) {}  // a copy starts with no GPU objects
    GpuHandle& operator=(const GpuHandle&) { return *this; }
    ~GpuHandle();

    bool ValidFor(uint32_t generation) const { return context != 0 && context == generation; }

    Kind kind;
    uint32_t ids[3] = {0, 0, 0};  // texture; or vertex array, vertex buffer, index buffer
    uint32_t context = 0;         // context generation the ids belong to; 0 = none
    uint64_t version = 0;         // resource version last uploaded
    uint64_t indexVersion = 0;    // mesh index version last uploaded
    uint32_t vertexCapacity = 0;  // buffer sizes in elements (meshes)
    uint32_t indexCapacity = 0;

    struct Released {
        Kind kind;
        uint32_t context;
        uint32_t ids[3];
    };
    // The backend takes these once a frame and deletes the names of its own context. A
    // resource may die on a worker (the last owner of a texture painted in the background).
    static std::vector<Released> TakeReleased();
};

}  // namespace engine
