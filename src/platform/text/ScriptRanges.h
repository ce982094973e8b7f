// Code point ranges that decide the face of a character.
#pragma once

namespace engine {

class ScriptRanges {
public:
    // Arabic, Arabic Supplement, Arabic Extended-B and -A: shaped at run time with the Arabic face.
    static constexpr bool IsArabicLetterBlock(char32_t cp) {
        return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x0870 && cp <= 0x08FF);
    }

    // Arabic Presentation Forms-A and -B: text already shaped and stored in display order.
    static constexpr bool IsPresentationForm(char32_t cp) {
        return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
    }

    static constexpr bool IsBreakSpace(char32_t cp) { return cp == 0x20 || cp == 0x200B || cp == 0x3000; }
};

}  // namespace engine
