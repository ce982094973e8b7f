// A shaped, wrapped and reordered string: quads relative to its own block (each line starting
// at x 0, the block's top at y 0), placed into a rectangle at draw time without re-shaping.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/text/GlyphQuad.h"
#include "platform/text/PixelRect.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextLine.h"
#include "platform/text/TextMetrics.h"

namespace engine {

class TextLayout {
public:
    struct Offset {
        float x = 0;
        float y = 0;
    };

    const std::vector<GlyphQuad>& Quads() const { return quads_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    const TextMetrics& Metrics() const { return metrics_; }

    // Room for this many quads and lines before laying out grows the storage.
    void Reserve(size_t quads, size_t lines) {
        quads_.reserve(quads);
        lines_.reserve(lines);
    }

    // Whole-pixel shift that puts line `line` where `anchor` wants it inside rect.
    Offset LineOffset(size_t line, const PixelRect& rect, TextAnchor anchor) const;

    // Appends the quads moved into rect. out is the caller's buffer, reused frame after frame,
    // so this allocates only while out is still growing.
    void AppendPlaced(const PixelRect& rect, TextAnchor anchor, std::vector<GlyphQuad>& out) const;

private:
    friend class TextShaper;

    std::vector<GlyphQuad> quads_;
    std::vector<TextLine> lines_;
    TextMetrics metrics_;
};

}  // namespace engine
