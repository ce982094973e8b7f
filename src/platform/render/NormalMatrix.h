// The 3x3 inverse transpose of a transform's linear part: carries normals through non-uniform
// scale. Column-major like Matrix4x4.
#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace engine {

struct NormalMatrix {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // m[col * 3 + row]

    static NormalMatrix Of(const Matrix4x4& t);
    Vector3 operator*(Vector3 n) const {
        return {m[0] * n.x + m[3] * n.y + m[6] * n.z, m[1] * n.x + m[4] * n.y + m[7] * n.z,
                m[2] * n.x + m[5] * n.y + m[8] * n.z};
    }
};

}  // namespace engine
