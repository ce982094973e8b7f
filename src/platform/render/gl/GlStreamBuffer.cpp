// Ring-buffered streamed geometry.
#include "platform/render/gl/GlStreamBuffer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
constexpr GLbitfield kWriteAhead = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
constexpr GLbitfield kPersistent = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

bool CanMapPersistently() { return epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage"); }

// Storage for `bytes` bound to `target`: mapped for good, or left for per-write maps.
void* Allocate(GLenum target, GLsizeiptr bytes, bool persistent) {
    if (!persistent) {
        glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
        return nullptr;
    }
    glBufferStorage(target, bytes, nullptr, kPersistent);
    return glMapBufferRange(target, 0, bytes, kPersistent);
}
}  // namespace

GlStreamBuffer::GlStreamBuffer(uint32_t vertexCapacity, uint32_t indexCapacity, Mapping mapping)
    : mapping_(mapping == Mapping::Persistent && CanMapPersistently() ? Mapping::Persistent : Mapping::PerWrite),
      vertexCapacity_(vertexCapacity),
      indexCapacity_(indexCapacity) {
    Create(sets_[0]);
    if (mapping_ == Mapping::Persistent) Create(sets_[1]);
    glBindVertexArray(0);
}

void GlStreamBuffer::Create(Set& set) {
    const bool persistent = mapping_ == Mapping::Persistent;
    glGenVertexArrays(1, &set.vertexArray);
    glGenBuffers(1, &set.vertexBuffer);
    glGenBuffers(1, &set.indexBuffer);
    glBindVertexArray(set.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, set.vertexBuffer);
    set.vertices = static_cast<GlVertex*>(
        Allocate(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_ * sizeof(GlVertex)), persistent));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, set.indexBuffer);
    set.indices = static_cast<uint32_t*>(
        Allocate(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), persistent));
    GlVertex::DescribeLayout();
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
    if (!next.fence) return;
    const GLsync fence = static_cast<GLsync>(next.fence);
    GLenum waited = GL_TIMEOUT_EXPIRED;
    while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(fence);
    next.fence = nullptr;
}

GlStreamBuffer::Span GlStreamBuffer::Map(uint32_t vertices, uint32_t indices) {
    const bool full = vertexAt_ + vertices > vertexCapacity_ || indexAt_ + indices > indexCapacity_;
    if (full && mapping_ == Mapping::Persistent) NextSet();
    const Set& set = sets_[current_];
    glBindVertexArray(set.vertexArray);
    if (full) vertexAt_ = indexAt_ = 0;
    Span span;
    if (mapping_ == Mapping::Persistent) {
        span.vertices = set.vertices + vertexAt_;
        span.indices = set.indices + indexAt_;
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, set.vertexBuffer);
        if (full) {
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_ * sizeof(GlVertex)), nullptr, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), nullptr, GL_STREAM_DRAW);
        }
        span.vertices = static_cast<GlVertex*>(glMapBufferRange(
            GL_ARRAY_BUFFER, GLintptr(vertexAt_ * sizeof(GlVertex)), GLsizeiptr(vertices * sizeof(GlVertex)), kWriteAhead));
        span.indices = static_cast<uint32_t*>(glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, GLintptr(indexAt_ * sizeof(uint32_t)),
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
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

}  // namespace engine
