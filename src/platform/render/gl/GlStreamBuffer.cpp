// Ring-buffered streamed geometry.
#include "platform/render/gl/GlStreamBuffer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
constexpr GLbitfield kWriteAhead = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
}

GlStreamBuffer::GlStreamBuffer(uint32_t vertexCapacity, uint32_t indexCapacity)
    : vertexCapacity_(vertexCapacity), indexCapacity_(indexCapacity) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_ * sizeof(GlVertex)), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), nullptr, GL_STREAM_DRAW);
    GlVertex::DescribeLayout();
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

GlStreamBuffer::Span GlStreamBuffer::Map(uint32_t vertices, uint32_t indices) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (vertexAt_ + vertices > vertexCapacity_ || indexAt_ + indices > indexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_ * sizeof(GlVertex)), nullptr, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_ * sizeof(uint32_t)), nullptr, GL_STREAM_DRAW);
        vertexAt_ = indexAt_ = 0;
    }
    Span span;
    span.vertices = static_cast<GlVertex*>(glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(vertexAt_ * sizeof(GlVertex)),
                                                            GLsizeiptr(vertices * sizeof(GlVertex)), kWriteAhead));
    span.indices = static_cast<uint32_t*>(glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, GLintptr(indexAt_ * sizeof(uint32_t)),
                                                           GLsizeiptr(indices * sizeof(uint32_t)), kWriteAhead));
    span.baseVertex = vertexAt_;
    span.firstIndex = indexAt_;
    vertexAt_ += vertices;
    indexAt_ += indices;
    return span;
}

void GlStreamBuffer::Unmap() {
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

}  // namespace engine
