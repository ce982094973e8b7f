// Trail points in a ring buffer and their camera-facing strip.
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"

namespace engine {

// Keeps the recent path of a moving object in a ring buffer and turns it into a camera-facing
// strip when drawn. LateUpdate drops expired points and stores the current position once it is far
// enough from the newest one; CollectDraws then adds the live position as a head and rebuilds the
// mesh for that view. The mesh is marked dynamic because its contents change with each such draw.
TrailRenderer::TrailRenderer() {
    mesh_.name = "Trail";
    mesh_.dynamic = true;
}

void TrailRenderer::Clear() {
    head_ = 0;
    count_ = 0;
}

// Index 0 is the oldest point. head_ is the next slot to write, so with capacity 4, head_ 1 and
// count_ 3 the points sit in slots 2, 3 and 0. Callers check count_ first, as an empty ring would
// make the modulo divide by zero.
const TrailRenderer::Point& TrailRenderer::At(int index) const {
    const int capacity = int(ring_.size());
    return ring_[size_t((head_ - count_ + index + capacity) % capacity)];
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < count_ ? At(index).position : Vector3::zero();
}

// Points are stored in time order, so expiry stops at the first young one. Lowering count_ alone
// moves the oldest end forward, since head_ stays put.
void TrailRenderer::DropExpired(float now) {
    while (count_ > 0 && now - At(0).time > time) --count_;
}

// At creation, once the builder has set the limit: the first shot's trail takes nothing new.
void TrailRenderer::Awake() { SizeRing(); }

// A changed limit reallocates the ring and discards the current trail.
void TrailRenderer::SizeRing() {
    const int capacity = std::max(maxPoints, 2);
    if (int(ring_.size()) == capacity) return;
    ring_.assign(size_t(capacity), Point{});
    mesh_.Reserve(size_t(capacity + 1) * 2, size_t(capacity) * 6);  // the stored points and the head
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (Application::isUnwatched) return;  // nobody will see the trail
    SizeRing();  // the limit may have changed since
    const int capacity = int(ring_.size());
    DropExpired(Time::time);
    if (!emitting) return;
    const Vector3 p = transform()->position();
    if (count_ > 0 && Vector3::Distance(At(count_ - 1).position, p) < minVertexDistance) return;
    // In a full ring head_ is the oldest point's slot, so this overwrites it.
    ring_[size_t(head_)] = {p, Time::time};
    head_ = (head_ + 1) % capacity;
    count_ = std::min(count_ + 1, capacity);
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform()->position(), Vector3::zero());
    for (int i = 0; i < count_; ++i) b.Encapsulate(At(i).position);
    const float w = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(w, w, w);
    return b;
}

void TrailRenderer::CollectDraws(const RenderView& view, RenderQueue& queue) {
    // The stored points plus the object's current position as the head, newest last.
    const Vector3 head = transform()->position();
    // A head equal to the newest point would only add a segment of no length.
    const bool addHead = emitting && (count_ == 0 || !(At(count_ - 1).position == head));
    const int n = count_ + (addHead ? 1 : 0);
    // Besides needing two points for a segment, this keeps BuildStrip from dividing by a zero
    // time.
    if (n < 2 || time <= 0.0f) return;
    const Bounds world = bounds();
    if (!queue.InView(view, world)) return;
    BuildStrip(view, head, n);
    mesh_.bounds = world;
    mesh_.MarkModified();
    AddWholeMesh(view, queue, mesh_, world, BuiltinAssets::DefaultTrail());
}

void TrailRenderer::BuildStrip(const RenderView& view, Vector3 head, int n) {
    auto pointAt = [&](int i) { return i < count_ ? At(i).position : head; };
    auto ageAt = [&](int i) { return i < count_ ? std::clamp((Time::time - At(i).time) / time, 0.0f, 1.0f) : 0.0f; };
    mesh_.Clear();
    MeshBuilder b(mesh_, true);
    for (int i = 0; i < n; ++i) {
        const Vector3 p = pointAt(i);
        // Neighbours on both sides give the direction, which smooths the corners; the ends use
        // their single neighbour.
        const Vector3 tangent = pointAt(std::min(i + 1, n - 1)) - pointAt(std::max(i - 1, 0));
        // Screen-right of the direction of travel, so each segment faces the camera.
        Vector3 side = Vector3::Cross(tangent, p - view.position).normalized();
        // Age runs from 0 at the head to 1 at expiry. With widths 0.3 and 0, t = 0.5 gives a half
        // width of 0.075.
        const float t = ageAt(i);
        const float halfWidth = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        const Color c = Color::LerpUnclamped(startColor, endColor, t);
        const Vector2 uvLeft(1.0f - t, 0.0f), uvRight(1.0f - t, 1.0f);
        b.AddVertex(p - side * halfWidth, -view.forward, uvLeft, c);
        b.AddVertex(p + side * halfWidth, -view.forward, uvRight, c);
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Each point owns two vertices, left then right, so the first segment makes triangles 0,
        // 2, 3 and 0, 3, 1.
        const uint32_t l0 = uint32_t(i * 2), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        b.AddTriangle(l0, l1, r1);
        b.AddTriangle(l0, r1, r0);
    }
}

}  // namespace engine
