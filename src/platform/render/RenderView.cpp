// Camera view for one frame and frustum culling (planes taken from the clip matrix).
#include "platform/render/RenderView.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine {

// Takes a snapshot of a camera's matrices, position and axes, and derives from the clip matrix the
// six planes that Visible tests boxes against. Later camera movement does not reach the view, so a
// new one is needed after a change.
RenderView RenderView::For(const Camera& camera) {
    RenderView v;
    v.camera = &camera;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    const Transform* t = camera.transform();
    const Quaternion q = t->rotation();
    v.position = t->position();
    v.forward = q * Vector3::forward();
    v.right = q * Vector3::right();
    v.up = q * Vector3::up();
    const Matrix4x4& m = v.viewProjection;
    for (int p = 0; p < 6; ++p) {
        const int axis = p / 2;
        const float sign = (p % 2 == 0) ? 1.0f : -1.0f;  // left/right, bottom/top, near/far
        float len = 0;
        for (int c = 0; c < 4; ++c) {
            // A point is inside when -w <= axis <= w, so the w row plus or minus an axis row is
            // non-negative inside. For p = 3 that is w - y, the top plane.
            v.planes_[p][c] = m.at(3, c) + sign * m.at(axis, c);
            if (c < 3) len += v.planes_[p][c] * v.planes_[p][c];
        }
        len = std::sqrt(len);
        if (len > 0)
            for (float& k : v.planes_[p]) k /= len;
    }
    return v;
}

bool RenderView::Visible(const Bounds& b) const {
    for (const auto& p : planes_) {
        const float distance = p[0] * b.center.x + p[1] * b.center.y + p[2] * b.center.z + p[3];
        const float reach = std::fabs(p[0]) * b.extents.x + std::fabs(p[1]) * b.extents.y + std::fabs(p[2]) * b.extents.z;
        // Rejects only a box entirely behind one plane; one just off a frustum corner may still
        // pass, which costs a draw but loses nothing visible.
        if (distance + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
