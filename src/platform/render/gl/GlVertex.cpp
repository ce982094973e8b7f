// Packing mesh vertices for the GPU.
#include "platform/render/gl/GlVertex.h"

#include <epoxy/gl.h>

#include "platform/render/Mesh.h"
#include "platform/render/NormalMatrix.h"

namespace engine {

namespace {

// Turns one mesh vertex into the packed GPU form and tells OpenGL where each attribute lies in it.
// Both From overloads go through Packed and differ only in whether position and normal are
// transformed first. The attribute numbers and types in DescribeLayout have to agree with the
// struct and with the shaders' inputs.
Vector3 NormalOf(const Mesh& mesh, size_t i) { return i < mesh.normals.size() ? mesh.normals[i] : Vector3::up(); }

// Vertex i of `mesh` with the position and normal given.
GlVertex Packed(const Mesh& mesh, size_t i, Vector3 p, Vector3 n) {
    // Tested per vertex, so an array shorter than the vertex list falls back only for the vertices
    // it lacks.
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y},
            {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}, {}};
}

}  // namespace

GlVertex GlVertex::From(const Mesh& mesh, size_t i) { return Packed(mesh, i, mesh.vertices[i], NormalOf(mesh, i)); }

GlVertex GlVertex::From(const Mesh& mesh, size_t i, const Matrix4x4& localToWorld, const NormalMatrix& normals) {
    return Packed(mesh, i, localToWorld.MultiplyPoint3x4(mesh.vertices[i]), normals * NormalOf(mesh, i));
}

void GlVertex::DescribeLayout() {
    const GLsizei stride = sizeof(GlVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, uv));
    glEnableVertexAttribArray(3);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(GlVertex, color));
    glEnableVertexAttribArray(4);
    // The integer variant passes the first two skin bytes unconverted, so they can serve as
    // indices.
    glVertexAttribIPointer(4, 2, GL_UNSIGNED_BYTE, stride, (void*)offsetof(GlVertex, skin));
}

}  // namespace engine
