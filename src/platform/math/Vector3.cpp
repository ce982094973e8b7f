// Vector operations with the engine's thresholds.
#include "platform/math/Vector3.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace engine {

// Implements the vector operations that need clamping, thresholds or trigonometry, on top of the
// inline arithmetic in the header. Short or degenerate inputs are caught before a division or an
// acos could turn them into NaN. Slerp and RotateTowards treat direction and length separately,
// and fall back to straight-line movement when a vector is too short to have a direction.
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.sqrMagnitude();
    // The sign test matters because squaring hides it: a limit of -3 must not count as reaching
    // the target, but moves 3 units away from it.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have a length other than 1.
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Needs a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = Angle(from, to);
    // From forward to right the cross product points up, so about the up axis the angle is +90.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lenA = a.magnitude(), lenB = b.magnitude();
    if (lenA < 1e-5f || lenB < 1e-5f) return Lerp(a, b, t);
    Vector3 na = a / lenA, nb = b / lenB;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na; together they span the plane of the turn.
    Vector3 relative = (nb - na * dot);
    // Parallel or opposite vectors define no plane, so any perpendicular direction serves.
    if (relative.sqrMagnitude() < 1e-12f) {
        Vector3 axis = Cross(na, std::fabs(na.x) < 0.9f ? right() : up()).normalized();
        relative = axis;
    } else {
        relative = relative.normalized();
    }
    Vector3 dir = na * std::cos(theta) + relative * std::sin(theta);
    // Length is blended apart from direction: halfway from (2, 0, 0) to (0, 4, 0) has length 3 at
    // 45 degrees.
    return dir * Mathf::LerpUnclamped(lenA, lenB, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lenCurrent = current.magnitude(), lenTarget = target.magnitude();
    if (lenCurrent > 1e-5f && lenTarget > 1e-5f) {
        Vector3 from = current / lenCurrent, to = target / lenTarget;
        float dot = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
        float angle = std::acos(dot);
        float length = Mathf::MoveTowards(lenCurrent, lenTarget, maxMagnitudeDelta);
        // Tested before turning, so that the step cannot overshoot the target direction.
        if (angle <= maxRadiansDelta || angle < 1e-6f) return to * length;
        Vector3 axis = Cross(from, to);
        if (axis.sqrMagnitude() < 1e-12f) {  // opposite: turn about any perpendicular axis
            axis = Cross(from, std::fabs(from.y) < 0.9f ? up() : right());
        }
        axis = axis.normalized();
        float step = maxRadiansDelta;
        // Rodrigues' rotation of `from` about `axis` by `step`.
        Vector3 rotated = from * std::cos(step) + Cross(axis, from) * std::sin(step) +
                          axis * (Dot(axis, from) * (1.0f - std::cos(step)));
        return rotated.normalized() * length;
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

}  // namespace engine
