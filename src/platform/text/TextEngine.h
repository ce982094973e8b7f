// The text engine the GUI pass talks to: fonts, glyph atlas, shaper and layout cache in one place.
// Usage each frame: Layout(text, style) then AppendPlaced into the frame's quad buffer; upload
// atlas pages whose version changed.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/FontFiles.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextLayoutCache.h"
#include "platform/text/TextMetrics.h"
#include "platform/text/TextShaper.h"
#include "platform/text/TextStyle.h"

namespace engine {

class TextEngine {
public:
    struct Options {
        int initialAtlasPage = 256;
        int maxAtlasPage = 1024;  // the smallest texture size every OpenGL 3.3 driver takes
        size_t cacheCapacity = 1024;
    };

    // Null with error filled (naming the Debian package of a missing font) when fonts are unusable.
    static std::unique_ptr<TextEngine> Create(const FontFiles& files, const Options& options, std::string& error);
    // Finds the fonts in the usual directories (DORVALO_FONT_DIR first) and creates the engine.
    static std::unique_ptr<TextEngine> CreateFromSystemFonts(std::string& error);

    // The cached layout for (text, style), shaped on first use. The reference stays valid until a
    // later call evicts it from the cache: use it before laying out many other strings.
    const TextLayout& Layout(std::string_view text, const TextStyle& style);
    TextMetrics Measure(std::string_view text, const TextStyle& style) { return Layout(text, style).Metrics(); }

    GlyphAtlas& Atlas() { return atlas_; }
    const TextLayoutCache& Cache() const { return cache_; }
    size_t RasterCount() const { return shaper_.RasterCount(); }

private:
    TextEngine(std::unique_ptr<FontLibrary> fonts, const Options& options);

    std::unique_ptr<FontLibrary> fonts_;
    GlyphAtlas atlas_;
    TextShaper shaper_;
    TextLayoutCache cache_;
};

}  // namespace engine
