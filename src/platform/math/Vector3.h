// 3D vector. Y is up, the pitch lies in X-Z, units are metres.
#pragma once
#include <cmath>

namespace engine {

// Three floats with value semantics: operators and static helpers return new vectors, while
// Normalize() without arguments and the compound assignments change the object in place. Small
// operations are inline here, and longer ones are only declared. Two tolerances shape the results:
// vectors too short to normalise become zero, and equality accepts small differences. Code that
// divides by a length or compares vectors must allow for both.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector of length <= 0.00001 normalises to zero.
    Vector3 normalized() const { return Normalize(*this); }
    // The argument selects the static overload, which returns a copy, so this does not call
    // itself.
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 v);

    // Positive when the vectors are less than 90 degrees apart, zero at right angles; for unit
    // vectors it is the cosine.
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign: right x up = forward, and up x
    // forward = right.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Extrapolates outside 0 to 1: t = 2 lands as far beyond b as b is from a.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Unsigned angle in degrees; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when the turn from `from` to `to` is clockwise about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Rotates `current` toward `target` by at most maxRadiansDelta, changing length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
    // 3, 0).
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // No check for zero: dividing by 0 gives infinities or NaN, so callers test the length first.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Equal when closer than 0.00001, as gameplay comparisons expect.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    // Shares the tolerance of ==, which is not transitive: x values 0, 0.000008 and 0.000016 match
    // their neighbours, but the first and last differ.
    bool operator!=(Vector3 o) const { return !(*this == o); }
    // An index other than 0 or 1 reads z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Tests the length before dividing, so a zero vector gives zero instead of NaN.
inline Vector3 Vector3::Normalize(Vector3 v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : zero();
}

}  // namespace engine
