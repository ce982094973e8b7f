// What a renderer needs to know about the camera it is drawn for: matrices, position and axes
// (billboards face the camera), and the view frustum for culling.
#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Bounds.h"

namespace engine {

class Camera;

struct RenderView {
    const Camera* camera = nullptr;
    Matrix4x4 view, projection, viewProjection;
    Vector3 position, forward, right, up;

    static RenderView For(const Camera& camera);
    // False when the box lies wholly outside the view frustum.
    bool Visible(const Bounds& worldBounds) const;
    float DepthOf(Vector3 world) const { return Vector3::Dot(world - position, forward); }

private:
    float planes_[6][4] = {};  // ax + by + cz + d >= 0 inside
};

}  // namespace engine
