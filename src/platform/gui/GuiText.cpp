// Lazy creation of the shared text engine.
#include "platform/gui/GuiText.h"

#include <memory>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

// Creates the text engine on the first call and hands out the same pointer from then on; placing
// and measuring both go through it, so whichever comes first pays for opening the fonts.
TextEngine* GuiText::Engine() {
    static std::unique_ptr<TextEngine> engine;
    static bool tried = false;
    // A null engine can also mean a failed attempt, so a separate flag stops later calls from
    // trying the fonts and logging again.
    if (!tried) {
        tried = true;
        std::string error;
        engine = TextEngine::CreateFromSystemFonts(error);
        if (!engine) Debug::LogError("No text will be drawn: " + error);
    }
    return engine.get();
}

void GuiText::Place(std::string_view text, const TextStyle& style, const PixelRect& rect, TextAnchor anchor,
                    std::vector<GlyphQuad>& out) {
    if (text.empty()) return;
    if (TextEngine* engine = Engine()) engine->Layout(text, style).AppendPlaced(rect, anchor, out);
}

TextMetrics GuiText::Measure(std::string_view text, const TextStyle& style) {
    TextEngine* engine = Engine();
    return engine ? engine->Measure(text, style) : TextMetrics{};
}

}  // namespace engine
