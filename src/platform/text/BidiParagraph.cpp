// FriBidi behind BidiParagraph.
#include "platform/text/BidiParagraph.h"

#include <fribidi.h>

#include "platform/text/ScriptRanges.h"

namespace engine {

static_assert(sizeof(FriBidiCharType) == sizeof(uint32_t));
static_assert(sizeof(FriBidiBracketType) == sizeof(uint32_t));
static_assert(sizeof(FriBidiLevel) == sizeof(int8_t));
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));

namespace {

// The level every character of the paragraph resolves to when none needs reordering against
// another, else -1: a left-to-right paragraph with no right-to-left letter or Arabic number
// (all 0), or a right-to-left one with no left-to-right letter and no number (all 1). Any
// embedding, override or isolate takes the full algorithm.
int UniformLevel(const FriBidiCharType* types, size_t length, bool forceRightToLeft) {
    bool leftLetters = false, rightLetters = false, numbers = false, arabicNumbers = false;
    for (size_t i = 0; i < length; ++i) {
        const FriBidiCharType type = types[i];
        if (type & (FRIBIDI_MASK_EXPLICIT | FRIBIDI_MASK_ISOLATE)) return -1;
        if (type & FRIBIDI_MASK_LETTER) {
            (type & FRIBIDI_MASK_RTL ? rightLetters : leftLetters) = true;
        } else if (type & FRIBIDI_MASK_NUMBER) {
            numbers = true;
            arabicNumbers = arabicNumbers || (type & FRIBIDI_MASK_ARABIC);
        }
    }
    if (!forceRightToLeft && !rightLetters && !arabicNumbers) return 0;
    if ((forceRightToLeft || rightLetters) && !leftLetters && !numbers) return 1;
    return -1;
}

}  // namespace

void BidiParagraph::Resolve(const char32_t* text, size_t length, bool forceRightToLeft) {
    types_.resize(length);
    brackets_.resize(length);
    levels_.resize(length);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text);
    const auto count = static_cast<FriBidiStrIndex>(length);
    auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
    fribidi_get_bidi_types(chars, count, types);
    bool preShaped = false;
    bool shapesArabic = false;
    for (size_t i = 0; i < length; ++i) {
        shapesArabic = shapesArabic || ScriptRanges::IsArabicLetterBlock(text[i]);
        if (!ScriptRanges::IsPresentationForm(text[i])) continue;
        types[i] = FRIBIDI_TYPE_LTR;
        preShaped = true;
    }
    // A pre-shaped line is already in display order as a whole, digits and spaces included.
    const bool rightToLeft = forceRightToLeft && !(preShaped && !shapesArabic);
    if (const int level = UniformLevel(types, length, rightToLeft); level >= 0) {
        // FriBidi would say the same, but allocates its run lists to do it.
        levels_.assign(length, int8_t(level));
        rightToLeft_ = level == 1;
        return;
    }
    auto* brackets = reinterpret_cast<FriBidiBracketType*>(brackets_.data());
    fribidi_get_bracket_types(chars, count, types, brackets);
    FriBidiParType direction = preShaped && !shapesArabic ? FRIBIDI_PAR_LTR
                               : rightToLeft              ? FRIBIDI_PAR_RTL
                                                          : FRIBIDI_PAR_ON;
    auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data());
    if (length > 0 && fribidi_get_par_embedding_levels_ex(types, brackets, count, &direction, levels) == 0) {
        // Out of memory inside FriBidi: show the paragraph unreordered rather than not at all.
        direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        levels_.assign(length, rightToLeft ? 1 : 0);
    }
    rightToLeft_ = FRIBIDI_IS_RTL(direction);
}

bool BidiParagraph::IsNeutral(size_t index) const {
    const auto type = static_cast<FriBidiCharType>(types_[index]);
    return !FRIBIDI_IS_STRONG(type) && !FRIBIDI_IS_NUMBER(type);
}

void BidiParagraph::PrepareLine(size_t start, size_t end) {
    if (end <= start) return;
    // With no string or map to reorder, only the line-end rule runs; the highest level it
    // returns is not needed.
    const FriBidiLevel highest =
        fribidi_reorder_line(0, reinterpret_cast<const FriBidiCharType*>(types_.data()),
                             static_cast<FriBidiStrIndex>(end - start), static_cast<FriBidiStrIndex>(start),
                             rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
                             reinterpret_cast<FriBidiLevel*>(levels_.data()), nullptr, nullptr);
    static_cast<void>(highest);
}

}  // namespace engine
