// Turns a UTF-8 string into a TextLayout: paragraphs, bidi levels, face runs, HarfBuzz shaping,
// line wrapping, visual reordering per line, and glyphs rasterised into the atlas on first use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/BidiParagraph.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/ShapedGlyph.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace engine {

class TextShaper {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;  // keeps every glyph well inside one atlas page

    TextShaper(FontLibrary& fonts, GlyphAtlas& atlas);

    // Replaces out's contents, reusing its storage.
    void Layout(std::string_view utf8, const TextStyle& style, TextLayout& out);

    // Glyphs rasterised so far: each (face, size, glyph) is rasterised once, then found in the atlas.
    size_t RasterCount() const { return rasterCount_; }

private:
    // Which face draws a code point; pre-shaped presentation forms are shaped glyph by glyph.
    struct FaceChoice {
        FontFace face = FontFace::Latin;
        bool asStored = false;
        bool operator==(const FaceChoice&) const = default;
    };
    // A logical run of one level and one face, shaped as a unit.
    struct Item {
        size_t start = 0, end = 0;
        size_t glyphBegin = 0, glyphEnd = 0;
        uint8_t level = 0;
        FaceChoice choice;
    };
    // Part of an item on one line with one level after the line-end rule; reordered as a unit.
    struct Segment {
        size_t item = 0;
        size_t start = 0, end = 0;
        uint8_t level = 0;
    };

    void DecodeText(std::string_view utf8);
    void LayoutParagraph(size_t offset, size_t length, TextLayout& out);
    void ChooseFaces(const char32_t* text, size_t length);
    FaceChoice StrongChoice(char32_t cp) const;
    void FallBackForCoverage(const char32_t* text, size_t length);
    void BuildItems(size_t length);
    void ShapeItems(const char32_t* text, size_t length);
    void MeasureClusters(size_t length);
    void BreakLines(const char32_t* text, size_t length);
    size_t FindLineEnd(const char32_t* text, size_t length, size_t start) const;
    void EmitLine(size_t paragraphOffset, size_t start, size_t end, TextLayout& out);
    void CollectSegments(size_t start, size_t end);
    void ReorderSegments();
    void EmitGlyph(const ShapedGlyph& glyph, uint32_t clusterBase, float& pen, TextLayout& out);
    const AtlasGlyph* AtlasEntry(const ShapedGlyph& glyph);
    void FinishMetrics(TextLayout& out) const;

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    BidiParagraph bidi_;
    TextStyle style_;
    int pixelSize_ = 16;
    uint8_t usedFaces_ = 0;  // bit per FontFace in this layout
    size_t rasterCount_ = 0;

    // Scratch reused from layout to layout.
    std::vector<char32_t> text_;
    std::vector<FaceChoice> choices_;
    std::vector<uint8_t> neutral_;
    std::vector<Item> items_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<float> clusterAdvance_;
    std::vector<uint8_t> clusterStart_;
    std::vector<std::pair<size_t, size_t>> lineRanges_;
    std::vector<Segment> segments_;
};

}  // namespace engine
