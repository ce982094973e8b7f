// Ring-buffered streamed geometry.
#include "platform/render/gl/GlStreamBuffer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
// Hands out room in a vertex and an index buffer through two cursors that advance until a request
// no longer fits. A write is Map, fill the returned span, Unmap, then draw from the span's base
// vertex and first index. When room runs out both cursors return to zero, and data that pending
// draws still read survives because writing moves to the other fenced set or to fresh storage. The
// mapping mode settled in the constructor decides which.
constexpr GLbitfield kWriteAhead = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
constexpr GLbitfield kPersistent = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

// Buffer storage is core from OpenGL 4.4 and an extension before that, so either one is enough.
bool CanMapPersistently() { return epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage"); }

// Storage for `bytes` bound to `target`: mapped for good, or left for per-write maps.
void* Allocate(GLenum target, GLsizeiptr bytes, bool persistent) {
    if (!persistent) {
        glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
        return nullptr;
    }
    // Storage made this way cannot be respecified, so Map calls glBufferData only in per-write
    // mode. A mapping may only use access the storage was created with, hence the same flags in
    // both calls.
    glBufferStorage(target, bytes, nullptr, kPersistent);
    return glMapBufferRange(target, 0, bytes, kPersistent);
}
}  // namespace

GlStreamBuffer::GlStreamBuffer(uint32_t vertexSize, void (*describeLayout)(), uint32_t vertexCapacity,
                               uint32_t indexCapacity, Mapping mapping)
    : vertexSize_(vertexSize),
      describeLayout_(describeLayout),
      mapping_(mapping == Mapping::Persistent && CanMapPersistently() ? Mapping::Persistent : Mapping::PerWrite),
      vertexCapacity_(vertexCapacity),
      indexCapacity_(indexCapacity) {
    Create(sets_[0]);
    // Per-write mode uses one set; the other keeps zero names, which the glDelete calls in the
    // destructor ignore.
    if (mapping_ == Mapping::Persistent) Create(sets_[1]);
    glBindVertexArray(0);
}

void GlStreamBuffer::Create(Set& set) {
    const bool persistent = mapping_ == Mapping::Persistent;
    glGenVertexArrays(1, &set.vertexArray);
    glGenBuffers(1, &set.vertexBuffer);
    glBindVertexArray(set.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, set.vertexBuffer);
    set.vertices = static_cast<unsigned char*>(Allocate(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_) * vertexSize_, persistent));
    if (indexCapacity_ > 0) {
        glGenBuffers(1, &set.indexBuffer);
        // This binding is recorded in the bound vertex array, so Map gets the index buffer back by
        // binding that array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, set.indexBuffer);
        set.indices = static_cast<uint32_t*>(
            Allocate(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), persistent));
    }
    describeLayout_();
}

void GlStreamBuffer::Abandon() {
    for (Set& set : sets_) set = Set{};
}

GlStreamBuffer::~GlStreamBuffer() {
    for (Set& set : sets_) {
        if (set.fence) glDeleteSync(static_cast<GLsync>(set.fence));
        glDeleteVertexArrays(1, &set.vertexArray);  // deleting a buffer unmaps it
        glDeleteBuffers(1, &set.vertexBuffer);
        glDeleteBuffers(1, &set.indexBuffer);
    }
}

// The full set's draws are fenced; the other set is waited for, though a lap after its fence
// its draws are normally long done.
void GlStreamBuffer::NextSet() {
    sets_[current_].fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    current_ ^= 1;
    Set& next = sets_[current_];
    // Null on the first lap, when the other set has not been drawn from yet.
    if (!next.fence) return;
    const GLsync fence = static_cast<GLsync>(next.fence);
    // Each wait lasts up to a second (the timeout is in nanoseconds) and repeats while it expires.
    // The flush bit gets the fence itself submitted, without which the wait might never end.
    GLenum waited = GL_TIMEOUT_EXPIRED;
    while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(fence);
    next.fence = nullptr;
}

GlStreamBuffer::Span GlStreamBuffer::Map(uint32_t vertices, uint32_t indices) {
    // With a capacity of 100 and vertexAt_ at 90, a request for 20 vertices is full and starts
    // again at 0. Either buffer running out restarts both, since a set is replaced as a whole.
    const bool full = vertexAt_ + vertices > vertexCapacity_ || indexAt_ + indices > indexCapacity_;
    if (full && mapping_ == Mapping::Persistent) NextSet();
    const Set& set = sets_[current_];
    glBindVertexArray(set.vertexArray);
    if (full) vertexAt_ = indexAt_ = 0;
    Span span;
    if (mapping_ == Mapping::Persistent) {
        span.vertices = set.vertices + size_t(vertexAt_) * vertexSize_;
        span.indices = set.indices ? set.indices + indexAt_ : nullptr;
    } else {
        // The vertex array does not restore this binding, and both the mapping below and Unmap act
        // on whatever is bound here.
        glBindBuffer(GL_ARRAY_BUFFER, set.vertexBuffer);
        if (full) {
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_) * vertexSize_, nullptr, GL_STREAM_DRAW);
            if (set.indexBuffer)
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), nullptr, GL_STREAM_DRAW);
        }
        span.vertices = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(vertexAt_) * vertexSize_,
                                         GLsizeiptr(vertices) * vertexSize_, kWriteAhead);
        if (set.indexBuffer)
            span.indices = static_cast<uint32_t*>(glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER,
                                                                   GLintptr(indexAt_ * sizeof(uint32_t)),
                                                                   GLsizeiptr(indices * sizeof(uint32_t)), kWriteAhead));
    }
    span.baseVertex = vertexAt_;
    span.firstIndex = indexAt_;
    vertexAt_ += vertices;
    indexAt_ += indices;
    return span;
}

void GlStreamBuffer::Unmap() {
    if (mapping_ == Mapping::Persistent) return;
    glUnmapBuffer(GL_ARRAY_BUFFER);
    if (sets_[current_].indexBuffer) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

}  // namespace engine
