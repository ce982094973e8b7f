// Wires the text pipeline together; the cache sits in front of the shaper.
#include "platform/text/TextEngine.h"

#include "platform/text/FontLocator.h"

namespace engine {

// Owns the fonts, atlas, shaper and cache, and answers each layout request from the cache when it
// can. Creation goes from font paths to opened faces to the engine, and ends with null at the
// first failure. fonts_ and atlas_ are declared before shaper_, so they exist when it is built
// from them.
TextEngine::TextEngine(std::unique_ptr<FontLibrary> fonts, const Options& options)
    : fonts_(std::move(fonts)),
      atlas_(options.initialAtlasPage, options.maxAtlasPage),
      shaper_(*fonts_, atlas_),
      cache_(options.cacheCapacity) {}

std::unique_ptr<TextEngine> TextEngine::Create(const FontFiles& files, const Options& options, std::string& error) {
    std::unique_ptr<FontLibrary> fonts = FontLibrary::Open(files, error);
    if (!fonts) return nullptr;
    return std::unique_ptr<TextEngine>(new TextEngine(std::move(fonts), options));
}

std::unique_ptr<TextEngine> TextEngine::CreateFromSystemFonts(std::string& error) {
    const FontLocator::Result located = FontLocator::Locate(FontLocator::DefaultSearchDirs());
    if (!located.Ok()) {
        error = located.error;
        return nullptr;
    }
    return Create(located.files, Options{}, error);
}

const TextLayout& TextEngine::Layout(std::string_view text, const TextStyle& style) {
    if (const TextLayout* cached = cache_.Find(text, style)) return *cached;
    // The entry is created first and then shaped in place, without a copy.
    TextLayout& layout = cache_.Insert(text, style);
    shaper_.Layout(text, style, layout);
    return layout;
}

}  // namespace engine
