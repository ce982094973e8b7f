// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): how a canvas element's local
// rectangle lands on the screen, through its parents' anchors, offsets, scales and rotations.
#pragma once
#include <cmath>

#include "platform/math/Vector2.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Columns are where the local x and y axes go.
    static constexpr Affine2D Axes(Vector2 xAxis, Vector2 yAxis) { return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, 0, 0}; }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // (this * o) applies o first, then this.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }
    // A collapsed map (zero scale) has no inverse: every point maps to the origin.
    Affine2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // No rotation or shear: rectangles stay axis-aligned rectangles.
    bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace engine
