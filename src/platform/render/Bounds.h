// Axis-aligned box given by centre and half-extents.
#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace engine {

// Stores a box as its centre and half-size and works out the corners on demand. Growing the box
// goes through those corners and back, while a transform works on centre and half-size directly.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 mn, Vector3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 d = p - center;
        return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
    }
    // The centre moves as well: on one axis, a box from 0 to 2 given the point 6 becomes 0 to 6,
    // with centre 3 and extent 3.
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) { Encapsulate(b.min()); Encapsulate(b.max()); }
    // The box that holds this box after the affine transform m.
    Bounds Transformed(const Matrix4x4& m) const {
        Vector3 c = m.MultiplyPoint3x4(center);
        Vector3 e;
        for (int row = 0; row < 3; ++row) {
            // Absolute values add up the farthest reach along this axis whatever the matrix signs.
            // Extents of 2 in x and 1 in y, turned 90 degrees about z, become 1 and 2.
            float sum = std::fabs(m.at(row, 0)) * extents.x + std::fabs(m.at(row, 1)) * extents.y +
                        std::fabs(m.at(row, 2)) * extents.z;
            (row == 0 ? e.x : row == 1 ? e.y : e.z) = sum;
        }
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

}  // namespace engine
