// Mesh and texture uploads.
#include "platform/render/gl/GlResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "platform/render/GpuHandle.h"
#include "platform/render/Mesh.h"
#include "platform/render/MipLevel.h"
#include "platform/render/Texture2D.h"

namespace engine {
namespace {
// The loop starts at 64, so small or empty requests still reserve 64 elements; 64 stays 64 and 100
// becomes 128.
uint32_t RoundUpPow2(uint32_t v) {
    uint32_t p = 64;
    while (p < v) p <<= 1;
    return p;
}

// Every smaller level down to 1x1, from the CPU (see MipLevel).
void UploadMipLevels(const Texture2D& t) {
    MipLevel level{t.width(), t.height(), {}};
    const uint8_t* pixels = t.pixels().data();
    // Runs until both sides reach 1, so a long thin texture keeps getting levels after its short
    // side is down to one texel.
    for (int i = 1; level.width > 1 || level.height > 1; ++i) {
        // HalfOf reads through a pointer into the old level's storage, which the assignment then
        // replaces; the pointer has to be taken again before the upload.
        level = MipLevel::HalfOf(pixels, level.width, level.height);
        pixels = level.pixels.data();
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}
}  // namespace

void GlResources::DeleteReleased() {
    for (const GpuHandle::Released& r : GpuHandle::TakeReleased()) {
        // Names belong to the context that made them: the same number here could be a live object
        // of the current one.
        if (r.context != generation_) continue;
        if (r.kind == GpuHandle::Kind::Texture) {
            glDeleteTextures(1, &r.ids[0]);
        } else {
            glDeleteVertexArrays(1, &r.ids[0]);
            glDeleteBuffers(2, &r.ids[1]);
        }
    }
}

void GlResources::CreateMeshObjects(const Mesh& mesh) {
    GpuHandle& h = mesh.gpu();
    glGenVertexArrays(1, &h.ids[0]);
    glGenBuffers(2, &h.ids[1]);
    h.context = generation_;
    // Zeroed versions differ from any nonzero mesh version, which is what sends BindMesh on to
    // UploadMesh.
    h.version = h.indexVersion = 0;
    h.vertexCapacity = h.indexCapacity = 0;
    glBindVertexArray(h.ids[0]);
    glBindBuffer(GL_ARRAY_BUFFER, h.ids[1]);
    // The vertex array records this binding, and attribute pointers capture whichever array buffer
    // is bound when they are set, so both binds come before the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.ids[2]);
    GlVertex::DescribeLayout();
}

// Each vertex's bone, and the sub-mesh that uses it as its material slot.
void GlResources::PackSkin(const Mesh& mesh) {
    const size_t n = std::min(scratch_.size(), mesh.boneIndices.size());
    for (size_t i = 0; i < n; ++i) scratch_[i].skin[0] = mesh.boneIndices[i];
    // A vertex shared by several sub-meshes keeps the slot of the last one. The skinned shader
    // indexes its eight slot colours with this value.
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const Mesh::SubMesh range = mesh.GetSubMesh(s);
        for (uint32_t i = range.indexStart; i < range.indexStart + range.indexCount; ++i)
            if (mesh.indices[i] < scratch_.size()) scratch_[mesh.indices[i]].skin[1] = uint8_t(s);
    }
}

// Needs the mesh's vertex array bound, as BindMesh leaves it: the index uploads go to the element
// buffer recorded there, which is not bound again here.
void GlResources::UploadMesh(const Mesh& mesh) {
    GpuHandle& h = mesh.gpu();
    const size_t n = mesh.vertices.size();
    scratch_.resize(n);
    for (size_t i = 0; i < n; ++i) scratch_[i] = GlVertex::From(mesh, i);
    if (!mesh.boneIndices.empty()) PackSkin(mesh);
    const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const uint32_t vertices = uint32_t(n), indices = uint32_t(mesh.indices.size());
    // Streaming meshes grow in powers of two and re-specify (orphan) their store each frame.
    const uint32_t vCap = mesh.dynamic ? std::max(h.vertexCapacity, RoundUpPow2(vertices)) : vertices;
    // Capacity never shrinks for a streaming mesh: 100 indices reserve 128, a later 300 reserve
    // 512, and 50 after that still reserve 512.
    const uint32_t iCap = mesh.dynamic ? std::max(h.indexCapacity, RoundUpPow2(indices)) : indices;
    glBindBuffer(GL_ARRAY_BUFFER, h.ids[1]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vCap * sizeof(GlVertex)), nullptr, usage);
    // Filled separately from the allocation because the store may be larger than the scratch data,
    // and a single call would read past its end.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices * sizeof(GlVertex)), scratch_.data());
    // A mesh that only moves its vertices keeps its index store; the capacity is recorded inside
    // the branch because only there does the store change size.
    if (h.indexVersion != mesh.indexVersion()) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(iCap * sizeof(uint32_t)), nullptr, usage);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indices * sizeof(uint32_t)), mesh.indices.data());
        h.indexCapacity = iCap;
        h.indexVersion = mesh.indexVersion();
    }
    h.vertexCapacity = vCap;
    h.version = mesh.version();
}

void GlResources::BindMesh(const Mesh& mesh) {
    GpuHandle& h = mesh.gpu();
    // Either branch leaves the mesh's vertex array bound, which the upload and the caller's draw
    // rely on.
    if (!h.ValidFor(generation_))
        CreateMeshObjects(mesh);
    else
        glBindVertexArray(h.ids[0]);
    if (h.version != mesh.version()) UploadMesh(mesh);
}

void GlResources::UploadTexture(const Texture2D& t) {
    GpuHandle& h = t.gpu();
    glBindTexture(GL_TEXTURE_2D, h.ids[0]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
    const bool mips = t.filterMode == FilterMode::Trilinear && t.mipmaps;
    if (mips) UploadMipLevels(t);
    const GLint mag = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmapping filter on a texture without its smaller levels would make it incomplete, so it
    // is chosen only when they were uploaded.
    const GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
    const GLint wrap = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    h.version = t.version();
}

void GlResources::BindTexture(const Texture2D& t) {
    GpuHandle& h = t.gpu();
    if (!h.ValidFor(generation_)) {
        glGenTextures(1, &h.ids[0]);
        h.context = generation_;
        h.version = 0;
    }
    // Both paths end with the texture bound, since UploadTexture binds it before sending pixels.
    if (h.version != t.version())
        UploadTexture(t);
    else
        glBindTexture(GL_TEXTURE_2D, h.ids[0]);
}

}  // namespace engine
