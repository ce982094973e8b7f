// One vertex buffer and one index buffer that geometry made afresh each frame is written into,
// always ahead of a cursor: a write is mapped unsynchronised, since nothing the GPU may still
// read is overwritten, and when the buffers are full they are re-specified (orphaned), so the
// driver hands over a fresh store instead of waiting. Draws then start at a base vertex.
#pragma once
#include <cstdint>

#include "platform/render/gl/GlVertex.h"

namespace engine {

class GlStreamBuffer {
public:
    GlStreamBuffer(uint32_t vertexCapacity, uint32_t indexCapacity);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    struct Span {
        GlVertex* vertices = nullptr;
        uint32_t* indices = nullptr;  // relative to baseVertex
        uint32_t baseVertex = 0;
        uint32_t firstIndex = 0;
    };
    bool Fits(uint32_t vertices, uint32_t indices) const { return vertices <= vertexCapacity_ && indices <= indexCapacity_; }
    // Binds the stream's vertex array and maps room for this many (which must fit).
    Span Map(uint32_t vertices, uint32_t indices);
    void Unmap();

private:
    uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint32_t vertexCapacity_, indexCapacity_;
    uint32_t vertexAt_ = 0, indexAt_ = 0;
};

}  // namespace engine
