// A streak behind a moving object: points dropped along its path fade out after `time` seconds
// (scaled clock) and are drawn as a camera-facing strip narrowing from startWidth to endWidth.
#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;  // false: no new points, the old ones still fade
    int maxPoints = 128;   // the oldest point goes when full

    TrailRenderer();
    void Clear();
    int positionCount() const { return count_; }
    Vector3 GetPosition(int index) const;  // 0 = oldest

    void Awake() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    void DropExpired(float now);
    // The camera-facing strip through the first n points (the last may be the head).
    void BuildStrip(const RenderView& view, Vector3 head, int n);
    const Point& At(int index) const;
    void SizeRing();
    std::vector<Point> ring_;
    int head_ = 0, count_ = 0;
    Mesh mesh_;
};

}  // namespace engine
