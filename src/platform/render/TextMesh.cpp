// Text mesh layout: runs of lit font pixels become quads, rebuilt only when a field changes.
#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/BlockFont.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"

namespace engine {
namespace {

// Lays text out in font pixels, scales it to metres and stores it as flat quads in the object's
// local space. The first pass over the text finds the line count and longest line, which fix the
// block's size and its place against the anchor; the second pass emits the glyphs. Bounds, mesh
// access and drawing each go through RebuildIfChanged first, so they see the current fields.
int LineLength(const std::string& text, size_t start) {
    size_t end = text.find('\n', start);
    return int((end == std::string::npos ? text.size() : end) - start);
}

// One quad per run of lit pixels in each row; `left` and `top` in font pixels (y up), `px`
// metres per font pixel.
void AddGlyph(MeshBuilder& b, char c, float left, float top, float px, Color color) {
    for (int row = 0; row < BlockFont::kGlyphHeight; ++row)
        for (int col = 0; col < BlockFont::kGlyphWidth;) {
            if (!BlockFont::Pixel(c, col, row)) {
                ++col;
                continue;
            }
            int end = col;
            while (BlockFont::Pixel(c, end, row)) ++end;
            // With px 0.1, left 6 and a run over columns 1 to 3, end is 4 and the quad spans x
            // from 0.7 to 1.0.
            const float x0 = (left + float(col)) * px, x1 = (left + float(end)) * px;
            const float y1 = (top - float(row)) * px, y0 = y1 - px;
            b.AddQuad({x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, Vector3::back(), {0, 0}, {1, 1}, color);
            col = end;
        }
}

}  // namespace

TextMesh::TextMesh() { mesh_.name = "Text"; }

const Mesh& TextMesh::mesh() const {
    RebuildIfChanged();
    return mesh_;
}

// A new field that affects layout must join both the comparison and the copies below, or changing
// it would leave the old mesh in place.
void TextMesh::RebuildIfChanged() const {
    if (text == builtText_ && characterSize == builtSize_ && lineSpacing == builtSpacing_ && color == builtColor_ &&
        anchor == builtAnchor_ && alignment == builtAlignment_)
        return;
    builtText_ = text;
    builtSize_ = characterSize;
    builtSpacing_ = lineSpacing;
    builtColor_ = color;
    builtAnchor_ = anchor;
    builtAlignment_ = alignment;

    mesh_.Clear();
    int lines = 1, longest = 0;
    // "AB\nC" gives 2 lines with longest 2. Empty text still counts as one line, and a trailing
    // newline adds an empty one.
    for (size_t start = 0;; ++lines) {
        longest = std::max(longest, LineLength(text, start));
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const float lineStep = float(BlockFont::kLineHeight) * lineSpacing;
    // One pixel comes off the last character's advance; the max keeps empty text at width 0
    // instead of -1.
    const float blockWidth = float(std::max(longest * BlockFont::kAdvance - 1, 0));
    // Line spacing applies only between lines, so a single line is just one glyph high.
    const float blockHeight = lineStep * float(lines - 1) + float(BlockFont::kGlyphHeight);
    // The block's top-left corner relative to the anchor, in font pixels (y up).
    const float originX = -blockWidth * HorizontalShare(anchor);
    const float originY = blockHeight * VerticalShare(anchor);
    const float px = characterSize / float(BlockFont::kLineHeight);  // metres per font pixel

    MeshBuilder b(mesh_, true);
    size_t start = 0;
    for (int line = 0; line < lines; ++line) {
        const int length = LineLength(text, start);
        const float lineWidth = float(std::max(length * BlockFont::kAdvance - 1, 0));
        // The enum's number counts halves of the spare width: for a block of 20 and a line of 10,
        // values 0, 1 and 2 shift by 0, 5 and 10.
        const float alignShift = (blockWidth - lineWidth) * 0.5f * float(int(alignment));
        const float top = originY - lineStep * float(line);
        for (int i = 0; i < length; ++i)
            AddGlyph(b, text[start + size_t(i)], originX + alignShift + float(i * BlockFont::kAdvance), top, px, color);
        // The extra 1 steps over the newline.
        start += size_t(length) + 1;
    }
    mesh_.Apply();
}

Bounds TextMesh::bounds() const { return mesh().bounds.Transformed(transform()->localToWorldMatrix()); }

void TextMesh::CollectDraws(const RenderView& view, RenderQueue& queue) {
    RebuildIfChanged();
    // Text without a lit pixel makes no quads, so there is nothing to cull or queue.
    if (mesh_.indices.empty()) return;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Bounds world = mesh_.bounds.Transformed(toWorld);
    if (!queue.InView(view, world)) return;
    // The vertices are local, so the matrix goes along and moving the object needs no rebuild.
    AddWholeMesh(view, queue, mesh_, world, BuiltinAssets::DefaultUnlitColour(), toWorld);
}

}  // namespace engine
