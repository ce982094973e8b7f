// Batching: a new batch starts only when another texture or glyph page, or another clip, is needed.
#include "platform/gui/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

// The Add functions reduce every shape to triangles, and AddTriangles appends their vertices to
// the batch that BatchFor picks. Only the last batch can grow, so vertices stay in call order and
// each batch covers one unbroken run of them. The clip on top of the stack when a shape is added
// goes into its batch, so PushClip and PopClip must surround the calls they are meant to cut.
void Bytes(Color c, uint8_t (&out)[4]) {
    out[0] = Color::ToByte(c.r);
    out[1] = Color::ToByte(c.g);
    out[2] = Color::ToByte(c.b);
    out[3] = Color::ToByte(c.a);
}

// A texture takes precedence over an atlas page if both are set.
DrawMode ModeOf(DrawTexture t) {
    if (t.texture) return DrawMode::Texture;
    return t.atlasPage >= 0 ? DrawMode::Glyph : DrawMode::Solid;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one instead of a negative size: spans 0..10 and
    // 20..30 give x0 = 20 and x1 = 10, and the max turns that into 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

// Each entry is already cut by those below it, so the top alone is the full clip and a pop
// restores the outer one.
void DrawList::PushClip(const Rect& pixels) { clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels)); }

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Solid triangles, then page 0, then solid again share one batch, which takes on page 0 on the
// way. Page 1 or a picture after that opens a new one.
DrawBatch& DrawList::BatchFor(DrawTexture texture) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        const bool sameClip = last.clipped == clipped && (!clipped || last.clip == clip);
        // A batch samples one texture at most: one picture texture or one glyph page.
        const bool textureFits = !texture.texture || (last.glyphPage < 0 && (!last.texture || last.texture == texture.texture));
        const bool pageFits =
            texture.atlasPage < 0 || (!last.texture && (last.glyphPage < 0 || last.glyphPage == texture.atlasPage));
        if (sameClip && textureFits && pageFits) {
            // What the batch drew so far does not sample the unit it now takes on.
            if (texture.texture) last.texture = texture.texture;
            if (texture.atlasPage >= 0) last.glyphPage = texture.atlasPage;
            return last;
        }
    }
    batches_.push_back({texture.texture, texture.atlasPage, uint32_t(vertices_.size()), 0, clipped, clip, 0});
    return batches_.back();
}

void DrawList::AddTriangles(const Vector2* points, const Vector2* uvs, std::initializer_list<int> order, Color color,
                            DrawTexture texture) {
    // Leaving before BatchFor keeps invisible shapes from splitting a batch or opening an empty
    // one.
    if (color.a <= 0) return;
    uint8_t rgba[4];
    Bytes(color, rgba);
    const auto mode = uint8_t(ModeOf(texture));
    // Must come before the vertices are appended, because a new batch takes the current vertex
    // count as its firstVertex.
    DrawBatch& batch = BatchFor(texture);
    batch.vertexCount += uint32_t(order.size());
    // Solid sets bit 1 << 2 = 4 and Glyph 1 << 1 = 2, so a batch holding both has modes 6.
    batch.modes |= uint8_t(1u << mode);
    for (int i : order) {
        const Vector2 p = points[i], uv = uvs[i];
        vertices_.push_back({p.x, p.y, uv.x, uv.y, rgba[0], rgba[1], rgba[2], rgba[3], mode, {0, 0, 0}});
    }
}

void DrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color, DrawTexture texture) {
    AddTriangles(corners, uvs, {0, 1, 2, 0, 2, 3}, color, texture);
}

void DrawList::AddRect(const Rect& r, const Rect& uv, Color color, const Texture2D* texture) {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    // Screen y runs down and texture v runs up, so the top corners take yMax.
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
    AddQuad(corners, uvs, color, DrawTexture{texture, -1});
}

void DrawList::AddTriangle(const Vector2 (&points)[3], const Vector2 (&uvs)[3], Color color, DrawTexture texture) {
    AddTriangles(points, uvs, {0, 1, 2}, color, texture);
}

void DrawList::AddGlyphs(const std::vector<GlyphQuad>& quads, Color color, const Affine2D* map) {
    for (const GlyphQuad& q : quads) {
        Vector2 corners[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
        if (map)
            for (Vector2& p : corners) p = map->Apply(p);
        // Unlike in AddRect there is no flip: v0 belongs to the y0 edge.
        const Vector2 uvs[4] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
        AddQuad(corners, uvs, color, DrawTexture{nullptr, int(q.page)});
    }
}

}  // namespace engine
