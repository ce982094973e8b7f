// One frame of 2D geometry: triangles in screen pixels (origin top left) grouped into batches.
// A batch samples at most one texture, an RGBA texture or a glyph atlas page, under one clip
// rectangle, and solid-colour triangles join any batch. Text and pictures take batches of their
// own: on a software rasteriser a few more draws cost less than sampling two textures for every
// pixel of the 2D layer. Storage is kept from frame to frame.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/gui/Affine2D.h"
#include "platform/gui/Rect.h"
#include "platform/render/Color.h"
#include "platform/text/GlyphQuad.h"

namespace engine {

class Texture2D;

enum class DrawMode : uint8_t {
    Texture = 0,  // RGBA texture times the vertex colour; coordinates 0..1 from the bottom left
    Glyph = 1,    // alpha of a glyph atlas page times the vertex colour; coordinates in texels
    Solid = 2,    // the vertex colour alone
};

// What a batch samples: a code-made texture, a glyph atlas page, or nothing.
struct DrawTexture {
    const Texture2D* texture = nullptr;
    int atlasPage = -1;
    bool operator==(const DrawTexture&) const = default;
};

struct DrawVertex {
    float x, y;  // pixels, top left origin
    float u, v;
    uint8_t r, g, b, a;
    uint8_t mode;  // DrawMode
    uint8_t pad[3];
};

struct DrawBatch {
    const Texture2D* texture = nullptr;  // unit 0, for DrawMode::Texture vertices
    int glyphPage = -1;                  // unit 1, for DrawMode::Glyph vertices; never with a texture
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    bool clipped = false;
    Rect clip;  // pixels, when clipped
    uint8_t modes = 0;  // bit (1 << DrawMode) for each mode its vertices use

    bool Uses(DrawMode mode) const { return modes & (1u << unsigned(mode)); }
};

class DrawList {
public:
    void Clear();

    // Corners clockwise from the top left on screen, each with its texture coordinate.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color, DrawTexture texture);
    // An axis-aligned rectangle showing `uv` of the texture (0..1, bottom left origin, so the
    // rectangle's top edge shows uv's top); a null texture draws a solid rectangle.
    void AddRect(const Rect& pixels, const Rect& uv, Color color, const Texture2D* texture);
    void AddTriangle(const Vector2 (&points)[3], const Vector2 (&uvs)[3], Color color, DrawTexture texture);
    // Glyph quads as placed by a text layout; `map` moves them from layout pixels to the screen.
    void AddGlyphs(const std::vector<GlyphQuad>& quads, Color color, const Affine2D* map = nullptr);

    // Everything added until the matching PopClip is cut to the intersection of the pushed rects.
    void PushClip(const Rect& pixels);
    void PopClip();

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    bool empty() const { return vertices_.empty(); }

private:
    DrawBatch& BatchFor(DrawTexture texture);
    // Appends the points picked by `order` (triangle list) in one colour and texture.
    void AddTriangles(const Vector2* points, const Vector2* uvs, std::initializer_list<int> order, Color color,
                      DrawTexture texture);

    std::vector<DrawVertex> vertices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace engine
