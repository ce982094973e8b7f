// Inside tests for painting code-made art (pixels, y down). Each is exact at its edge, so the
// painter's supersampling turns it into a clean antialiased outline.
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/gui/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

struct Shapes {
    static bool InRoundedRect(float x, float y, const Rect& r, float radius) {
        if (x < r.xMin() || x > r.xMax() || y < r.yMin() || y > r.yMax()) return false;
        radius = std::min(radius, std::min(r.width, r.height) / 2);
        const float cx = std::clamp(x, r.xMin() + radius, r.xMax() - radius);
        const float cy = std::clamp(y, r.yMin() + radius, r.yMax() - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    }
    static bool InEllipse(float x, float y, Vector2 centre, float rx, float ry) {
        const float dx = (x - centre.x) / rx, dy = (y - centre.y) / ry;
        return dx * dx + dy * dy <= 1;
    }
    static bool InCircle(float x, float y, Vector2 centre, float radius) { return InEllipse(x, y, centre, radius, radius); }
    static bool InTriangle(float x, float y, Vector2 a, Vector2 b, Vector2 c) {
        const auto side = [x, y](Vector2 p, Vector2 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    }
    // A thick line with round ends.
    static bool InSegment(float x, float y, Vector2 a, Vector2 b, float halfWidth) {
        const Vector2 ab = b - a, ap = Vector2(x, y) - a;
        const float len2 = ab.sqrMagnitude();
        const float t = len2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return (ap - ab * t).sqrMagnitude() <= halfWidth * halfWidth;
    }
    // Even-odd rule over a closed polygon of `count` points.
    static bool InPolygon(float x, float y, const Vector2* points, int count) {
        bool inside = false;
        for (int i = 0, j = count - 1; i < count; j = i++) {
            const Vector2 a = points[i], b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }
    // A club crest: straight sides with rounded top corners for the upper 45 %, then curving
    // in to a point at the bottom centre.
    static bool InShield(float x, float y, const Rect& r) {
        if (x < r.xMin() || x > r.xMax() || y < r.yMin() || y > r.yMax()) return false;
        const float split = r.yMin() + r.height * 0.45f;
        if (y <= split) return InRoundedRect(x, y, Rect(r.x, r.y, r.width, r.height * 0.6f), r.width * 0.12f);
        const float t = (y - split) / (r.yMax() - split);
        const float halfWidth = r.width / 2 * std::cos(t * 1.5707964f);
        return std::fabs(x - r.center().x) <= halfWidth;
    }
};

}  // namespace engine
