// Shelf packing with a one-texel gap around every glyph, so linear filtering never bleeds a neighbour in.
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

namespace {

// Packs glyph bitmaps into square pages and remembers where each one went. Insert asks Reserve for
// a spot, copies the pixels with Blit and files the result under its key. Reserve tries only the
// last page, doubling it or opening another until the glyph fits. pages_ and shelves_ run in
// parallel, one entry each per page.
constexpr int kGap = 1;

}  // namespace

// The limits are raised to at least 16 and to at least the initial size. One page exists from the
// start, so there is a last page to try.
GlyphAtlas::GlyphAtlas(int initialPageSize, int maxPageSize)
    : initialPageSize_(std::max(16, initialPageSize)), maxPageSize_(std::max(initialPageSize_, maxPageSize)) {
    AddPage(initialPageSize_);
}

// The face sits from bit 48, the size in bits 32 to 47, the glyph id below. Face 2, size 16, glyph
// 5 gives 0x0002001000000005. Sizes must stay below 65536 to remain distinct.
uint64_t GlyphAtlas::Key(FontFace face, int pixelSize, uint32_t glyphId) {
    return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyphId;
}

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph* GlyphAtlas::Insert(uint64_t key, const GlyphBitmap& bitmap) {
    if (const AtlasGlyph* existing = Find(key)) return existing;
    AtlasGlyph glyph;
    glyph.left = static_cast<int16_t>(bitmap.left);
    glyph.top = static_cast<int16_t>(bitmap.top);
    // A blank glyph such as a space takes no texels but is still stored, so a later Find succeeds.
    if (bitmap.width > 0 && bitmap.height > 0) {
        Spot spot;
        if (!Reserve(bitmap.width, bitmap.height, spot)) {
            Debug::LogError("Glyph of " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                            " pixels does not fit an atlas page of " + std::to_string(maxPageSize_) +
                            "; it is not drawn");
            return nullptr;
        }
        Blit(spot, bitmap);
        glyph.page = static_cast<uint16_t>(spot.page);
        glyph.x = static_cast<uint16_t>(spot.x);
        glyph.y = static_cast<uint16_t>(spot.y);
        glyph.width = static_cast<uint16_t>(bitmap.width);
        glyph.height = static_cast<uint16_t>(bitmap.height);
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Reserve(int width, int height, Spot& spot) {
    // This test also guarantees that the loop ends: what passes it fits an empty page at full
    // size. With a maximum of 1024, the largest side is 1022.
    if (width + 2 * kGap > maxPageSize_ || height + 2 * kGap > maxPageSize_) return false;
    while (!ReserveInPage(pages_.size() - 1, width, height, spot)) {
        if (!GrowLastPage()) AddPage(initialPageSize_);
    }
    return true;
}

// Prefers a snug shelf, then a new shelf, and only then a loose one, so that small glyphs do not
// use up tall shelves while there is free height.
bool GlyphAtlas::ReserveInPage(size_t pageIndex, int width, int height, Spot& spot) {
    const Page& page = pages_[pageIndex];
    PageShelves& layout = shelves_[pageIndex];
    auto fits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.nextX + width + kGap <= page.width;
    };
    Shelf* snug = nullptr;  // the lowest shelf that wastes little height
    Shelf* loose = nullptr;
    for (Shelf& shelf : layout.shelves) {
        if (!fits(shelf)) continue;
        // For a height of 10, shelves up to 17 count as snug.
        const bool isSnug = shelf.height <= height + height / 2 + 2;
        Shelf*& best = isSnug ? snug : loose;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    Shelf* chosen = snug;
    if (!chosen && layout.nextY + height + kGap <= page.height && kGap + width + kGap <= page.width) {
        // The push may move the shelves, so pointers taken in the loop must not be used after it.
        layout.shelves.push_back(Shelf{layout.nextY, height, kGap});
        layout.nextY += height + kGap;
        chosen = &layout.shelves.back();
    }
    if (!chosen) chosen = loose;
    if (!chosen) return false;
    spot = Spot{pageIndex, chosen->nextX, chosen->y};
    chosen->nextX += width + kGap;
    return true;
}

// Shelves need no update, because the fit test reads the page's current width and height. The last
// step is capped: 300, 600, then 1024.
bool GlyphAtlas::GrowLastPage() {
    Page& page = pages_.back();
    if (page.width >= maxPageSize_) return false;
    const int size = std::min(page.width * 2, maxPageSize_);
    std::vector<uint8_t> grown(static_cast<size_t>(size) * size, 0);
    // Rows are copied one at a time because the row stride changes with the width.
    for (int row = 0; row < page.height; ++row) {
        std::memcpy(&grown[static_cast<size_t>(row) * size], &page.pixels[static_cast<size_t>(row) * page.width],
                    static_cast<size_t>(page.width));
    }
    page.pixels.swap(grown);
    page.width = size;
    page.height = size;
    page.dirty = DirtyRect{0, 0, size, size};
    ++page.version;
    return true;
}

void GlyphAtlas::AddPage(int size) {
    Page page;
    page.width = size;
    page.height = size;
    page.pixels.assign(static_cast<size_t>(size) * size, 0);
    page.dirty = DirtyRect{0, 0, size, size};
    page.version = 1;
    pages_.push_back(std::move(page));
    // Starting at kGap leaves the top row empty, as nextX does for the left column.
    shelves_.push_back(PageShelves{{}, kGap});
}

void GlyphAtlas::Blit(const Spot& spot, const GlyphBitmap& bitmap) {
    Page& page = pages_[spot.page];
    for (int row = 0; row < bitmap.height; ++row) {
        // The source offset is signed because a pitch may be negative.
        std::memcpy(&page.pixels[static_cast<size_t>(spot.y + row) * page.width + spot.x],
                    bitmap.pixels + static_cast<ptrdiff_t>(row) * bitmap.pitch, static_cast<size_t>(bitmap.width));
    }
    DirtyRect& dirty = page.dirty;
    const DirtyRect added{spot.x, spot.y, spot.x + bitmap.width, spot.y + bitmap.height};
    // The dirty rect is the bounding box of all changes since the last upload, including untouched
    // texels between them.
    dirty = dirty.Empty() ? added
                          : DirtyRect{std::min(dirty.x0, added.x0), std::min(dirty.y0, added.y0),
                                      std::max(dirty.x1, added.x1), std::max(dirty.y1, added.y1)};
    ++page.version;
}

}  // namespace engine
