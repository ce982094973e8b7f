// Packing mesh vertices for the GPU.
#include "platform/render/gl/GlVertex.h"

#include <epoxy/gl.h>

#include "platform/render/Mesh.h"
#include "platform/render/NormalMatrix.h"

namespace engine {

GlVertex GlVertex::From(const Mesh& mesh, size_t i) {
    const Vector3 p = mesh.vertices[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y},
            {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}, {}};
}

GlVertex GlVertex::From(const Mesh& mesh, size_t i, const Matrix4x4& localToWorld, const NormalMatrix& normals) {
    GlVertex v = From(mesh, i);
    const Vector3 p = localToWorld.MultiplyPoint3x4(mesh.vertices[i]);
    const Vector3 n = normals * Vector3(v.normal[0], v.normal[1], v.normal[2]);
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    return v;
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
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(GlVertex, color));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 2, GL_UNSIGNED_BYTE, stride, (void*)offsetof(GlVertex, skin));
}

}  // namespace engine
