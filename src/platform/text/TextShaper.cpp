// The layout pipeline. Each paragraph is shaped once in logical order; lines are cut from the
// shaped glyphs by cluster (breaks fall at spaces, where no joining crosses), then each line's
// runs are reordered by the bidi levels, so wrapping never re-shapes.
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/text/ScriptRanges.h"
#include "platform/text/Utf8.h"

namespace engine {

namespace {

// Layout decodes the string into text_, cuts it at newlines and takes each paragraph through face
// choice, item building, shaping, measuring, line breaking and emission, then runs one metrics
// pass over the whole block. The stages hand results on through the member scratch vectors, which
// each paragraph overwrites, so their order in LayoutParagraph is fixed and one shaper cannot run
// two layouts at once. Indices inside those stages count from the paragraph's start; the offset is
// added only when quads are emitted. Quad heights stay relative to the baseline until
// FinishMetrics knows the line height.
constexpr char32_t kZeroWidthSpace = 0x200B;

// Newline counts as a control here too, so DecodeText has to test for it first.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Swaps the script and keeps the weight, so a fallback glyph in bold text is still bold.
FontFace OtherScriptFace(FontFace face) {
    switch (face) {
        case FontFace::Latin: return FontFace::Arabic;
        case FontFace::LatinBold: return FontFace::ArabicBold;
        case FontFace::Arabic: return FontFace::Latin;
        case FontFace::ArabicBold: return FontFace::LatinBold;
    }
    return face;
}

}  // namespace

// Both are kept by reference, so they must outlive the shaper.
TextShaper::TextShaper(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

void TextShaper::Layout(std::string_view utf8, const TextStyle& style, TextLayout& out) {
    out.quads_.clear();
    out.lines_.clear();
    out.metrics_ = TextMetrics{};
    style_ = style;
    pixelSize_ = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
    if (pixelSize_ != style.pixelSize) {
        Debug::LogError("Text size " + std::to_string(style.pixelSize) + " is out of range " +
                        std::to_string(kMinPixelSize) + ".." + std::to_string(kMaxPixelSize) + "; using " +
                        std::to_string(pixelSize_));
    }
    // Cleared per layout and not per paragraph, because one line height has to suit the faces of
    // all paragraphs.
    usedFaces_ = 0;
    DecodeText(utf8);
    size_t start = 0;
    // Runs one step past the end so the text after the last newline is laid out as well. "a"
    // followed by a newline gives the ranges (0, 1) and (2, 0), so two lines; an empty string
    // gives one empty paragraph.
    for (size_t i = 0; i <= text_.size(); ++i) {
        if (i < text_.size() && text_[i] != U'\n') continue;
        LayoutParagraph(start, i - start, out);
        start = i + 1;
    }
    FinishMetrics(out);
}

void TextShaper::DecodeText(std::string_view utf8) {
    Utf8::Decode(utf8, text_);
    // Controls have no glyphs: tabs read as spaces, the rest become invisible, keeping indices.
    for (char32_t& cp : text_) {
        if (cp == U'\n' || !IsControl(cp)) continue;
        // One code point replaces one, so indices still match the decoded text. The carriage
        // return of a CR LF pair ends up as an invisible character at the end of its paragraph.
        cp = cp == U'\t' ? U' ' : kZeroWidthSpace;
    }
}

// Resolve comes first because ChooseFaces asks bidi_ for neutrals and BuildItems for levels.
// Shaping happens once here, before any line is cut, and EmitLine only picks from the shaped
// glyphs.
void TextShaper::LayoutParagraph(size_t offset, size_t length, TextLayout& out) {
    const char32_t* text = text_.data() + offset;
    bidi_.Resolve(text, length, style_.direction == TextDirection::RightToLeft);
    ChooseFaces(text, length);
    BuildItems(length);
    ShapeItems(text, length);
    MeasureClusters(length);
    BreakLines(text, length);
    for (const auto& [start, end] : lineRanges_) EmitLine(offset, start, end, out);
}

void TextShaper::ChooseFaces(const char32_t* text, size_t length) {
    choices_.resize(length);
    neutral_.resize(length);
    // Neutrals (spaces, punctuation, marks) take the face of the letter before them, or of the
    // first letter when they lead, so a Farsi phrase stays one shaped run across its spaces.
    bool haveLast = false;
    FaceChoice last;
    for (size_t i = 0; i < length; ++i) {
        // Arabic letters and presentation forms count as strong even where the bidi classes call
        // them neutral, so they choose their own face.
        neutral_[i] = !ScriptRanges::IsArabicLetterBlock(text[i]) && !ScriptRanges::IsPresentationForm(text[i]) &&
                      bidi_.IsNeutral(i);
        if (!neutral_[i]) {
            last = StrongChoice(text[i]);
            haveLast = true;
        }
        // Before the first strong character this is only a provisional face. It stays when the
        // paragraph has no strong character at all, which is where arabicFirst takes effect.
        choices_[i] = haveLast ? last : FaceChoice{PickFace(style_.arabicFirst, style_.bold), false};
    }
    const auto firstStrong = std::find(neutral_.begin(), neutral_.end(), 0);
    // Leading neutrals copy the whole choice of the first strong character: with that one at index
    // 2, entries 0 and 1 become choices_[2].
    if (firstStrong != neutral_.end()) {
        std::fill(choices_.begin(), choices_.begin() + (firstStrong - neutral_.begin()),
                  choices_[firstStrong - neutral_.begin()]);
    }
    // Runs after neutrals have inherited, so a space or mark missing from the inherited face
    // switches alone and does not pass its fallback on to its neighbours.
    FallBackForCoverage(text, length);
}

TextShaper::FaceChoice TextShaper::StrongChoice(char32_t cp) const {
    // Tested first so that a presentation form gets asStored whatever the letter-block test would
    // say.
    if (ScriptRanges::IsPresentationForm(cp)) return FaceChoice{PickFace(false, style_.bold), true};
    return FaceChoice{PickFace(ScriptRanges::IsArabicLetterBlock(cp), style_.bold), false};
}

// A choice changes only when the other script's face really has the glyph; if neither has it, the
// first face stays. Each switch also ends the shaped run there, since BuildItems splits where
// choices differ.
void TextShaper::FallBackForCoverage(const char32_t* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        FaceChoice& choice = choices_[i];
        if (choice.asStored || fonts_.HasGlyph(choice.face, text[i])) continue;
        const FontFace other = OtherScriptFace(choice.face);
        if (fonts_.HasGlyph(other, text[i])) choice.face = other;
    }
}

// Items cover the paragraph in logical order without gaps or overlaps. Levels 0 0 1 1 in one face
// give [0, 2) and [2, 4).
void TextShaper::BuildItems(size_t length) {
    items_.clear();
    for (size_t i = 0; i < length; ++i) {
        const uint8_t level = bidi_.Level(i);
        if (items_.empty() || items_.back().level != level || !(items_.back().choice == choices_[i])) {
            // Pushed empty; the line after the test extends it, and extends an existing item in
            // the same way.
            items_.push_back(Item{i, i, 0, 0, level, choices_[i]});
        }
        items_.back().end = i + 1;
    }
}

void TextShaper::ShapeItems(const char32_t* text, size_t length) {
    glyphs_.clear();
    for (Item& item : items_) {
        FontLibrary::Run run;
        run.paragraph = text;
        run.paragraphLength = length;
        run.start = item.start;
        run.length = item.end - item.start;
        run.face = item.choice.face;
        run.script = item.choice.asStored           ? FontLibrary::RunScript::AsStored
                     : IsArabicFace(item.choice.face) ? FontLibrary::RunScript::Arabic
                                                      : FontLibrary::RunScript::Detect;
        // Odd bidi levels run right to left. Characters kept as stored are never passed as
        // right-to-left, even at an odd level.
        run.rightToLeft = (item.level & 1) != 0 && !item.choice.asStored;
        run.pixelSize = pixelSize_;
        // Shape appends to the shared glyphs_, so the sizes before and after the call bracket this
        // item's glyphs.
        item.glyphBegin = glyphs_.size();
        fonts_.Shape(run, glyphs_);
        item.glyphEnd = glyphs_.size();
        usedFaces_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(item.choice.face));
    }
}

// Adds up the glyphs of each cluster at the cluster's first index. If one ligature covers code
// points 4 and 5 and reports cluster 4, entry 4 holds the full advance while entry 5 has advance 0
// and no start mark, so no line can end inside the ligature.
void TextShaper::MeasureClusters(size_t length) {
    clusterAdvance_.assign(length, 0.0f);
    clusterStart_.assign(length, 0);
    for (const ShapedGlyph& glyph : glyphs_) {
        clusterAdvance_[glyph.cluster] += glyph.xAdvance;
        clusterStart_[glyph.cluster] = 1;
    }
}

void TextShaper::BreakLines(const char32_t* text, size_t length) {
    lineRanges_.clear();
    // An empty paragraph still yields one empty range, which is what gives a blank line its
    // height.
    if (style_.wrapWidth <= 0 || length == 0) {
        lineRanges_.emplace_back(0, length);
        return;
    }
    size_t start = 0;
    while (start < length) {
        const size_t next = FindLineEnd(text, length, start);
        size_t end = next;
        // Only wrapped lines lose their trailing spaces; the last line of a paragraph keeps them
        // and they count in its width.
        if (next < length) {
            while (end > start && ScriptRanges::IsBreakSpace(text[end - 1])) --end;  // spaces at a wrap hang
        }
        lineRanges_.emplace_back(start, end);
        // The next line begins at the word itself, so the trimmed spaces belong to neither line.
        // FindLineEnd returns more than start here, which keeps the loop moving.
        start = next;
    }
}

// With a limit of 30 and advances of 10, "ab cd" reaches width 30 after the space; c would make
// 40, so the result is 3, the start of "cd". "abcd" has no space and is cut at 3, inside the word.
// The first character is accepted even when it is wider than the limit.
size_t TextShaper::FindLineEnd(const char32_t* text, size_t length, size_t start) const {
    const float limit = static_cast<float>(style_.wrapWidth);
    float width = 0;
    size_t lastBreak = start;  // start of the word after the last space; start means none yet
    for (size_t i = start; i < length; ++i) {
        const bool space = ScriptRanges::IsBreakSpace(text[i]);
        // Updated before the overflow test, so a word whose first letter does not fit moves down
        // whole.
        if (i > start && !space && ScriptRanges::IsBreakSpace(text[i - 1])) lastBreak = i;
        // Only a cluster boundary may end a line; a word wider than the line breaks where it must.
        if (i > start && !space && clusterStart_[i] && width + clusterAdvance_[i] > limit) {
            return lastBreak > start ? lastBreak : i;
        }
        width += clusterAdvance_[i];
    }
    return length;
}

void TextShaper::EmitLine(size_t paragraphOffset, size_t start, size_t end, TextLayout& out) {
    // Must precede CollectSegments, which reads the levels again as they stand for this line.
    bidi_.PrepareLine(start, end);
    CollectSegments(start, end);
    ReorderSegments();
    TextLine line;
    line.firstQuad = static_cast<uint32_t>(out.quads_.size());
    float pen = 0;
    for (const Segment& segment : segments_) {
        const Item& item = items_[segment.item];
        for (size_t g = item.glyphBegin; g < item.glyphEnd; ++g) {
            const ShapedGlyph& glyph = glyphs_[g];
            // An item can span several lines or segments, so only glyphs whose cluster lies in
            // this segment are taken, in the order the shaper gave them.
            if (glyph.cluster < segment.start || glyph.cluster >= segment.end) continue;
            EmitGlyph(glyph, static_cast<uint32_t>(paragraphOffset), pen, out);
        }
    }
    line.quadCount = static_cast<uint32_t>(out.quads_.size()) - line.firstQuad;
    line.width = pen;
    out.lines_.push_back(line);
}

void TextShaper::CollectSegments(size_t start, size_t end) {
    segments_.clear();
    for (size_t index = 0; index < items_.size(); ++index) {
        const size_t from = std::max(items_[index].start, start);
        const size_t to = std::min(items_[index].end, end);
        for (size_t i = from; i < to;) {
            // Levels are read afresh because the line-end rule may have changed some. An item
            // covering [0, 5) with levels 1 1 1 1 0 becomes the segments [0, 4) and [4, 5).
            const uint8_t level = bidi_.Level(i);
            size_t j = i + 1;
            while (j < to && bidi_.Level(j) == level) ++j;
            segments_.push_back(Segment{index, i, j, level});
            i = j;
        }
    }
}

void TextShaper::ReorderSegments() {
    // From the highest level down to the lowest odd one, reverse every stretch at that level or higher.
    if (segments_.empty()) return;
    uint8_t highest = 0;
    uint8_t lowestOdd = 255;
    for (const Segment& segment : segments_) {
        highest = std::max(highest, segment.level);
        // Setting the low bit rounds an even level up to the next odd one: 0 gives 1 and 2 gives
        // 3. A line entirely at level 0 therefore has nothing to reverse.
        lowestOdd = std::min<uint8_t>(lowestOdd, segment.level | 1);
    }
    // For segments A B C D at levels 0 1 2 1, the pass at 2 reverses C alone and the pass at 1
    // reverses B C D, giving A D C B.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < segments_.size();) {
            if (segments_[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < segments_.size() && segments_[j].level >= level) ++j;
            std::reverse(segments_.begin() + static_cast<ptrdiff_t>(i),
                         segments_.begin() + static_cast<ptrdiff_t>(j));
            i = j;
        }
    }
}

void TextShaper::EmitGlyph(const ShapedGlyph& glyph, uint32_t clusterBase, float& pen, TextLayout& out) {
    const AtlasGlyph* entry = AtlasEntry(glyph);
    if (entry && !entry->Blank()) {
        GlyphQuad quad;
        // Only the quad is rounded, never the pen, so errors do not add up: advances of 7.4 place
        // glyphs at 0, 7 and 15, not at 0, 7 and 14.
        quad.x0 = std::round(pen + glyph.xOffset) + entry->left;
        quad.y0 = -std::round(glyph.yOffset) - entry->top;  // relative to the baseline until FinishMetrics
        quad.x1 = quad.x0 + entry->width;
        quad.y1 = quad.y0 + entry->height;
        quad.u0 = entry->x;
        quad.v0 = entry->y;
        quad.u1 = static_cast<float>(entry->x + entry->width);
        quad.v1 = static_cast<float>(entry->y + entry->height);
        quad.page = entry->page;
        quad.face = glyph.face;
        quad.glyphId = glyph.glyphId;
        // An index into the decoded code points of the whole string, not a byte offset.
        quad.cluster = clusterBase + glyph.cluster;
        out.quads_.push_back(quad);
    }
    // Spaces and blank glyphs add no quad but still move the pen.
    pen += glyph.xAdvance;
}

const AtlasGlyph* TextShaper::AtlasEntry(const ShapedGlyph& glyph) {
    const uint64_t key = GlyphAtlas::Key(glyph.face, pixelSize_, glyph.glyphId);
    if (const AtlasGlyph* found = atlas_.Find(key)) return found;
    // Counts attempts, so a glyph that fails to rasterise is included.
    ++rasterCount_;
    GlyphBitmap bitmap;
    if (!fonts_.Rasterize(glyph.face, glyph.glyphId, pixelSize_, bitmap)) {
        Debug::LogError("Glyph " + std::to_string(glyph.glyphId) + " could not be rasterised at " +
                        std::to_string(pixelSize_) + " pixels; it is left blank");
        bitmap = GlyphBitmap{};  // remembered as blank so it is not tried again
    }
    return atlas_.Insert(key, bitmap);
}

// Must run once, after the last line, since it adds baselines to the quads in place. With an
// ascender of 14.6, a descender of 4.2 and no gap, ascent is 15 and line height 19, so the
// baselines are 15 and 34. Rounding both keeps every baseline on a whole pixel.
void TextShaper::FinishMetrics(TextLayout& out) const {
    float ascender = 0, descender = 0, lineGap = 0;
    const auto plainFace = static_cast<unsigned>(PickFace(false, style_.bold));
    // With no face used, the plain face supplies the metrics, so an empty text field still has a
    // real line height.
    const uint8_t faces = usedFaces_ ? usedFaces_ : static_cast<uint8_t>(1u << plainFace);  // empty text
    for (int face = 0; face < kFontFaceCount; ++face) {
        if (!(faces & (1u << face))) continue;
        const FontMetrics metrics = fonts_.Metrics(static_cast<FontFace>(face), pixelSize_);
        ascender = std::max(ascender, metrics.ascender);
        descender = std::max(descender, metrics.descender);
        lineGap = std::max(lineGap, metrics.lineGap);
    }
    TextMetrics& metrics = out.metrics_;
    metrics.ascent = std::round(ascender);
    metrics.lineHeight = std::round(ascender + descender + lineGap);
    metrics.lineCount = static_cast<int>(out.lines_.size());
    metrics.height = metrics.lineHeight * static_cast<float>(metrics.lineCount);
    for (size_t index = 0; index < out.lines_.size(); ++index) {
        TextLine& line = out.lines_[index];
        line.baseline = metrics.ascent + metrics.lineHeight * static_cast<float>(index);
        metrics.width = std::max(metrics.width, line.width);
        for (uint32_t q = line.firstQuad; q < line.firstQuad + line.quadCount; ++q) {
            out.quads_[q].y0 += line.baseline;
            out.quads_[q].y1 += line.baseline;
        }
    }
}

}  // namespace engine
