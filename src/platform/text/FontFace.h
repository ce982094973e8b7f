// The four faces of the text engine; a glyph id only means something together with its face.
#pragma once
#include <cstdint>

namespace engine {

enum class FontFace : uint8_t {
    Latin,       // DejaVu Sans: Latin, digits, punctuation, pre-shaped Arabic presentation forms
    LatinBold,
    Arabic,      // Noto Sans Arabic: the Arabic block, shaped at run time
    ArabicBold,
};

constexpr int kFontFaceCount = 4;

constexpr FontFace PickFace(bool arabicScript, bool bold) {
    if (arabicScript) return bold ? FontFace::ArabicBold : FontFace::Arabic;
    return bold ? FontFace::LatinBold : FontFace::Latin;
}

constexpr bool IsArabicFace(FontFace face) { return face == FontFace::Arabic || face == FontFace::ArabicBold; }

}  // namespace engine
