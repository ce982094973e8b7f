// Glyph atlas: 8-bit alpha pages packed in shelves. A page starts small and doubles up to the
// maximum size; when the largest page is full a new page opens. The renderer re-uploads a page
// whose version changed since its last upload (dirty says which texels). Growing keeps every
// glyph at its texel position, so texel coordinates handed out stay valid for good.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/AtlasGlyph.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphBitmap.h"

namespace engine {

class GlyphAtlas {
public:
    struct DirtyRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open texel rect; empty when x0 >= x1
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };

    struct Page {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;  // width * height bytes, row 0 at the top, 0 = transparent
        uint64_t version = 0;         // bumped on every change to pixels or size
        DirtyRect dirty;              // texels changed since MarkUploaded
    };

    explicit GlyphAtlas(int initialPageSize = 256, int maxPageSize = 1024);

    static uint64_t Key(FontFace face, int pixelSize, uint32_t glyphId);

    const AtlasGlyph* Find(uint64_t key) const;
    // Copies the bitmap in; an existing key is returned as it is. Null (with one log line) for a
    // glyph larger than a whole page.
    const AtlasGlyph* Insert(uint64_t key, const GlyphBitmap& bitmap);

    size_t PageCount() const { return pages_.size(); }
    const Page& GetPage(size_t index) const { return pages_[index]; }
    // The renderer calls this after uploading the page; clears its dirty rect.
    void MarkUploaded(size_t index) { pages_[index].dirty = DirtyRect{}; }

    size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };
    struct PageShelves {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    struct Spot {
        size_t page = 0;
        int x = 0, y = 0;
    };

    bool Reserve(int width, int height, Spot& spot);
    bool ReserveInPage(size_t page, int width, int height, Spot& spot);
    bool GrowLastPage();
    void AddPage(int size);
    void Blit(const Spot& spot, const GlyphBitmap& bitmap);

    int initialPageSize_;
    int maxPageSize_;
    std::vector<Page> pages_;
    std::vector<PageShelves> shelves_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
