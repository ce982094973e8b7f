// Pose blending.
#include "platform/anim/Pose.h"

namespace engine {

// Slerps each bone and moves the hips linearly, reading an element before overwriting it, so
// aliasing works.
void Pose::Blend(const Pose& a, const Pose& b, float t, Pose& out) {
    for (size_t i = 0; i < out.rotations.size(); ++i) out.rotations[i] = Quaternion::Slerp(a.rotations[i], b.rotations[i], t);
    out.hipsOffset = Vector3::LerpUnclamped(a.hipsOffset, b.hipsOffset, t);
}

}  // namespace engine
