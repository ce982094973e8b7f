// Camera matrices and screen mapping. View space is the usual right-handed one (looking down
// -Z), reached from the left-handed world by flipping Z: +X stays on the right of the screen.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"

namespace engine {

// Converts points between world, view, viewport and pixels, and keeps the list of cameras that
// main() searches. The constructor and destructor add and remove each camera. World-to-screen
// mapping goes through both matrices, whereas ScreenToWorldPoint() undoes it by hand from the lens
// fields and the transform, so the two directions must change together.
std::vector<Camera*>& Camera::registry() {
    static auto* list = new std::vector<Camera*>();
    return *list;
}

Camera::Camera() { registry().push_back(this); }
Camera::~Camera() { std::erase(registry(), this); }

// At least 1, so that aspect() and the pixel conversions never divide by zero.
int Camera::pixelWidth() const { return std::max(Screen::width, 1); }
int Camera::pixelHeight() const { return std::max(Screen::height, 1); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    const Vector3 r = q * Vector3::right(), u = q * Vector3::up(), f = q * Vector3::forward();
    Matrix4x4 m;
    const Vector3 rows[3] = {r, u, -f};
    for (int row = 0; row < 3; ++row) {
        m.at(row, 0) = rows[row].x;
        m.at(row, 1) = rows[row].y;
        m.at(row, 2) = rows[row].z;
        // Moves the camera's position to the origin along the rotated axes. With p = (0, 0, -10)
        // and f = (0, 0, 1), the last row gives -10, so the world origin lands ten metres ahead,
        // at z = -10.
        m.at(row, 3) = -Vector3::Dot(rows[row], p);
    }
    return m;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 eye = view.MultiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(eye);
    // Returns depth from the eye rather than clip depth, which is the z that ScreenToWorldPoint()
    // expects back.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float nx = screen.x / float(pixelWidth()) * 2.0f - 1.0f;
    const float ny = screen.y / float(pixelHeight()) * 2.0f - 1.0f;
    float halfH = orthographicSize;
    // In perspective the half height grows with depth: 60 degrees at 10 metres gives tan(30°) *
    // 10, about 5.77.
    if (!orthographic) halfH = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * screen.z;
    const Transform* t = transform();
    const Quaternion q = t->rotation();
    return t->position() + q * Vector3(nx * halfH * aspect(), ny * halfH, screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Taking two points on the pixel's line serves both projections: orthographic rays start at
    // different places but run parallel.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Camera* Camera::main() {
    Camera* firstEnabled = nullptr;
    for (Camera* c : registry()) {
        if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
        // A tagged camera wins even when an untagged one was registered earlier, so the search
        // continues past firstEnabled.
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!firstEnabled) firstEnabled = c;
    }
    return firstEnabled;
}

}  // namespace engine
