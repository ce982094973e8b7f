// Image geometry in local y-up space.
#include "platform/gui/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns rectangles, sprites and fill settings into quads and triangles on a DrawList. Shapes are
// worked out in local space and pass through the transform only as they are added, so cropping,
// slicing and sweeping need not know how the element is placed on screen. Sliced images and linear
// fills end in Quad, which drops empty pieces. A radial fill takes its outline from RadialOutline
// and is drawn as a fan of triangles around the centre.
Vector2 UvAt(const Rect& local, const Rect& uv, Vector2 p) {
    const float fx = local.width != 0 ? (p.x - local.x) / local.width : 0;
    const float fy = local.height != 0 ? (p.y - local.y) / local.height : 0;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

// The point where the ray from the rectangle's centre at `angle` (radians, counter-clockwise
// from +x) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    const Vector2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float hx = r.width / 2, hy = r.height / 2;
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. A ray nearly parallel to a pair of sides gets a huge distance instead of a division
    // by zero. In a 200 by 100 rectangle at angle 0, tx is 100 and wins.
    const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void ImageMesh::Quad(DrawList& list, const Affine2D& m, const Rect& r, const Rect& uv, Color color,
                     const Texture2D* texture) {
    // Sliced and Filled rely on this: a zero border or a fill amount of 0 yields a rectangle
    // without area, which adds nothing to the list.
    if (r.width <= 0 || r.height <= 0) return;
    const Vector2 corners[4] = {m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                                m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMin(), r.yMin()})};
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
    list.AddQuad(corners, uvs, color, DrawTexture{texture, -1});
}

void ImageMesh::Sliced(DrawList& list, const Affine2D& m, const Rect& r, const Sprite& sprite, Color color,
                       float unitsPerTexel, bool fillCenter) {
    const SpriteBorder& b = sprite.border();
    const Rect uv = sprite.uvRect();
    if (b.IsZero()) {
        Quad(list, m, r, uv, color, sprite.texture());
        return;
    }
    float left = b.left * unitsPerTexel, right = b.right * unitsPerTexel;
    float bottom = b.bottom * unitsPerTexel, top = b.top * unitsPerTexel;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes. The second test avoids dividing by zero when the width is negative and
    // there are no side borders.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect texels = sprite.rect();
    const float tw = float(sprite.texture()->width()), th = float(sprite.texture()->height());
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // The texture cuts use the sprite's own border sizes, not the scaled ones, so a shrunken
    // border still shows all of its texels.
    const float us[4] = {uv.xMin(), (texels.x + b.left) / tw, (texels.xMax() - b.right) / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), (texels.y + b.bottom) / th, (texels.yMax() - b.top) / th, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            Quad(list, m, Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                 Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), color, sprite.texture());
        }
    }
}

void ImageMesh::CropLinear(const FillSettings& fill, Rect& local, Rect& uv) {
    const float t = std::clamp(fill.amount, 0.0f, 1.0f);
    // One axis of the rectangle and of the texture region; origin 1 keeps the far end.
    const auto crop = [&](float& start, float& size, float& uvStart, float& uvSize) {
        // The start must move before the size shrinks, since both use the full size. With origin
        // 1, amount 0.25 and width 200, the start moves by 150 and 50 remains; the texture region
        // is cut in the same proportion.
        if (fill.origin == 1) {
            start += size * (1 - t);
            uvStart += uvSize * (1 - t);
        }
        size *= t;
        uvSize *= t;
    };
    if (fill.method == FillMethod::Horizontal)
        crop(local.x, local.width, uv.x, uv.width);
    else
        crop(local.y, local.height, uv.y, uv.height);
}

int ImageMesh::RadialOutline(const Rect& r, const FillSettings& fill, Vector2 (&out)[10]) {
    const float t = std::clamp(fill.amount, 0.0f, 1.0f);
    if (t <= 0) return 0;
    constexpr float kQuarter = 1.5707964f;
    // Origin 0 starts at the bottom, then right, top, left, as a clock hand would point.
    const int origin = ((fill.origin % 4) + 4) % 4;
    // Origin 0 gives -90 degrees, which points down because y goes up here; each further origin
    // adds a quarter turn counter-clockwise.
    const float startAngle = kQuarter * float(origin - 1);
    const float sweep = (fill.clockwise ? -1.0f : 1.0f) * t * 4 * kQuarter;
    int n = 0;
    out[n++] = r.center();
    out[n++] = EdgePoint(r, startAngle);
    // Corners sit at odd multiples of 45 degrees for a square; for a rectangle at its diagonals.
    const float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                                   std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
    const float dir = fill.clockwise ? -1.0f : 1.0f;
    // Walk the corners in sweep order that lie strictly inside the swept angle.
    float passed[4];
    int count = 0;
    for (float corner : cornerAngles) {
        // How far the sweep turns before it meets this corner, brought into the range above 0 up
        // to a full turn. In a square with origin 0, clockwise, the bottom left corner comes at 45
        // degrees and the top left at 135; an amount of 0.5 sweeps 180 and so passes just these
        // two.
        float d = (corner - startAngle) * dir;
        while (d <= 0) d += 4 * kQuarter;
        while (d > 4 * kQuarter) d -= 4 * kQuarter;
        if (d < std::fabs(sweep) - 1e-5f) passed[count++] = d;  // a corner at the end is the end point
    }
    // The corners were tested in a fixed order, not in sweep order; unsorted, the fan's triangles
    // would overlap.
    std::sort(passed, passed + count);
    for (int i = 0; i < count; ++i) out[n++] = EdgePoint(r, startAngle + dir * passed[i]);
    out[n++] = EdgePoint(r, startAngle + sweep);
    return n;
}

void ImageMesh::Filled(DrawList& list, const Affine2D& m, const Rect& r, const Rect& uv, Color color,
                       const Texture2D* texture, const FillSettings& fill) {
    if (fill.method != FillMethod::Radial360) {
        Rect local = r, shown = uv;
        CropLinear(fill, local, shown);
        Quad(list, m, local, shown, color, texture);
        return;
    }
    Vector2 outline[10];
    const int n = RadialOutline(r, fill, outline);
    const DrawTexture tex{texture, -1};
    // With no outline n is 0 and the loop does not run. Texture coordinates are taken relative to
    // the full rectangle, so the sweep uncovers the picture without distorting it.
    for (int i = 1; i + 1 < n; ++i) {
        const Vector2 points[3] = {m.Apply(outline[0]), m.Apply(outline[i]), m.Apply(outline[i + 1])};
        const Vector2 uvs[3] = {UvAt(r, uv, outline[0]), UvAt(r, uv, outline[i]), UvAt(r, uv, outline[i + 1])};
        list.AddTriangle(points, uvs, color, tex);
    }
}

Rect ImageMesh::PreserveAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float rectAspect = r.width / r.height;
    // A rectangle wider than the sprite keeps its height: 200 by 100 with aspect 1 becomes 100
    // wide, moved in by 50.
    if (rectAspect > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

}  // namespace engine
