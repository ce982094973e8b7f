// One vertex buffer and one index buffer (none for draws without indices) that geometry made
// afresh each frame is written into, always ahead of a cursor, so nothing the GPU may still read
// is overwritten; draws then start at a base vertex.
//
// Where the driver can map a buffer persistently, each buffer is mapped once for its life and
// written through that pointer: no map, unmap or fresh store per draw, which on the software
// rasteriser is an allocation each. The buffers then come in two sets used in turn: when one set
// is full, a fence marks the draws that read it, and the other set is written again only once
// its own fence, set a whole lap earlier, has passed.
//
// Otherwise each write is mapped unsynchronised, and a full set is re-specified (orphaned), so
// the driver hands over a fresh store instead of waiting.
#pragma once
#include <cstdint>

namespace engine {

class GlStreamBuffer {
public:
    enum class Mapping { Persistent, PerWrite };
    // Vertices of `vertexSize` bytes, whose attributes `describeLayout` points at the bound
    // buffer. Persistent falls back to PerWrite where the context cannot map persistently.
    GlStreamBuffer(uint32_t vertexSize, void (*describeLayout)(), uint32_t vertexCapacity, uint32_t indexCapacity,
                   Mapping mapping = Mapping::Persistent);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    struct Span {
        void* vertices = nullptr;
        uint32_t* indices = nullptr;  // relative to baseVertex
        uint32_t baseVertex = 0;
        uint32_t firstIndex = 0;
    };
    bool Fits(uint32_t vertices, uint32_t indices) const { return vertices <= vertexCapacity_ && indices <= indexCapacity_; }
    Mapping mapping() const { return mapping_; }
    // Binds the stream's vertex array and maps room for this many (which must fit).
    Span Map(uint32_t vertices, uint32_t indices);
    // Ends the writes of the last Map (a no-op when mapped persistently).
    void Unmap();
    // The context is gone, and its names with it: none is deleted on another context.
    void Abandon();

private:
    struct Set {
        uint32_t vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        unsigned char* vertices = nullptr;  // persistent mappings
        uint32_t* indices = nullptr;
        void* fence = nullptr;  // GLsync: the draws that read this set
    };
    void Create(Set& set);
    void NextSet();

    uint32_t vertexSize_;
    void (*describeLayout_)();
    Mapping mapping_;
    Set sets_[2];
    int current_ = 0;
    uint32_t vertexCapacity_, indexCapacity_;
    uint32_t vertexAt_ = 0, indexAt_ = 0;
};

}  // namespace engine
