// A perspective (or orthographic) camera on a scene object. The world is left-handed: a camera
// looking along +Z with +Y up sees +X on the right of the screen. Screen points are pixels with
// the origin at the bottom left; headless runs use Screen's logical size.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"

namespace engine {

class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in metres
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    ClearFlags clearFlags = ClearFlags::Skybox;
    float depth = 0.0f;       // cameras render in ascending depth
    int cullingMask = ~0;     // layers drawn: bit (1 << layer)

    Camera();
    ~Camera() override;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;  // right-handed camera space, looking down -Z
    Matrix4x4 projectionMatrix() const;     // OpenGL clip space

    // x, y in pixels from the bottom left; z = depth in metres along the camera's forward
    // (negative behind the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x, y in 0..1 across the view; z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The point at depth z metres in front of the camera under the pixel (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel, unit direction.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen.x, screen.y)); }

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main();
    // Every camera in creation order, enabled or not.
    static const std::vector<Camera*>& allCameras() { return registry(); }

private:
    static std::vector<Camera*>& registry();  // never destroyed, like the scene objects at exit
};

}  // namespace engine
