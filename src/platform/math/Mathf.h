// Scalar helpers with the engine's semantics (angles in degrees unless named otherwise).
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Gathers stateless scalar functions, with the short ones defined inline. Repeat and Clamp are the
// base of the wrapping and blending functions. Angles are in degrees for the angle functions, but
// Sin, Cos and Atan2 work in radians, so convert with Deg2Rad and Rad2Deg.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step at 1, so it is far too small as a general
    // tolerance.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    // Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. A reversed range works: from 10 to 0, 8
    // gives 0.2.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }  // zero counts as positive
    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float r) { return std::sin(r); }
    static float Cos(float r) { return std::cos(r); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float b, float e) { return std::pow(b, e); }
    static int RoundToInt(float v);  // halves go to the even neighbour
    // Rounds down below zero too: -1.5 gives -2, where a plain cast gives -1.
    static int FloorToInt(float v) { return int(std::floor(v)); }
    static int CeilToInt(float v) { return int(std::ceil(v)); }
    static bool Approximately(float a, float b);
    // Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding that lands just outside the range. length must be positive.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);  // shortest difference, in (-180, 180]
    // Takes the short way and does not wrap: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = INFINITY);
};

}  // namespace engine
