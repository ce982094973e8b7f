// The loaded faces: coverage, vertical metrics, HarfBuzz shaping of one run and FreeType rasterising.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/text/FontFiles.h"
#include "platform/text/FontMetrics.h"
#include "platform/text/GlyphBitmap.h"
#include "platform/text/ShapedGlyph.h"

namespace engine {

class FontLibrary {
public:
    enum class RunScript : uint8_t {
        Arabic,    // shaped with the Arabic shaper, language "fa"
        AsStored,  // pre-shaped presentation forms: one glyph per code point, no joining
        Detect,    // everything else: HarfBuzz picks the script
    };

    // One run of a paragraph: the whole paragraph is passed so the shaper sees the context.
    struct Run {
        const char32_t* paragraph = nullptr;
        size_t paragraphLength = 0;
        size_t start = 0;
        size_t length = 0;
        FontFace face = FontFace::Latin;
        RunScript script = RunScript::Detect;
        bool rightToLeft = false;
        int pixelSize = 16;
    };

    // Null with error filled when a file cannot be read or is not a font.
    static std::unique_ptr<FontLibrary> Open(const FontFiles& files, std::string& error);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasGlyph(FontFace face, char32_t codePoint) const;
    FontMetrics Metrics(FontFace face, int pixelSize) const;

    // Appends the run's glyphs in visual order (left to right) with clusters indexing the paragraph.
    void Shape(const Run& run, std::vector<ShapedGlyph>& out);

    // The bitmap stays valid until the next Rasterize call; false when FreeType fails.
    bool Rasterize(FontFace face, uint32_t glyphId, int pixelSize, GlyphBitmap& out);

private:
    struct Impl;
    explicit FontLibrary(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
