// Inverse transpose of a 3x3 by cofactors.
#include "platform/render/NormalMatrix.h"

#include <cmath>

namespace engine {

NormalMatrix NormalMatrix::Of(const Matrix4x4& t) {
    const float a = t.at(0, 0), b = t.at(0, 1), c = t.at(0, 2);
    const float d = t.at(1, 0), e = t.at(1, 1), f = t.at(1, 2);
    const float g = t.at(2, 0), h = t.at(2, 1), i = t.at(2, 2);
    // Cofactor matrix C; inverse transpose = C / det.
    const float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
    const float c10 = -(b * i - c * h), c11 = a * i - c * g, c12 = -(a * h - b * g);
    const float c20 = b * f - c * e, c21 = -(a * f - c * d), c22 = a * e - b * d;
    const float det = a * c00 + b * c01 + c * c02;
    NormalMatrix out;
    if (std::fabs(det) < 1e-20f) return out;  // degenerate (zero scale): leave normals alone
    const float k = 1.0f / det;
    float rows[3][3] = {{c00, c01, c02}, {c10, c11, c12}, {c20, c21, c22}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) out.m[col * 3 + r] = rows[r][col] * k;
    return out;
}

}  // namespace engine
