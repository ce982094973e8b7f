// BidiParagraph answers plain one-direction paragraphs itself, without FriBidi: its levels must
// be FriBidi's own for every kind of paragraph, plain or not.
#include <gtest/gtest.h>
#include <fribidi.h>

#include <string>
#include <vector>

#include "platform/text/BidiParagraph.h"

namespace engine::test {
namespace {

struct Levels {
    std::vector<int> levels;
    bool rightToLeft = false;
    bool operator==(const Levels&) const = default;
};

Levels FromFriBidi(const std::u32string& text, bool forceRightToLeft) {
    const auto count = FriBidiStrIndex(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars, count, types.data());
    fribidi_get_bracket_types(chars, count, types.data(), brackets.data());
    FriBidiParType direction = forceRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (!text.empty())
        EXPECT_NE(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()), 0);
    return {std::vector<int>(levels.begin(), levels.end()), FRIBIDI_IS_RTL(direction) != 0};
}

Levels FromParagraph(const std::u32string& text, bool forceRightToLeft) {
    BidiParagraph paragraph;
    paragraph.Resolve(text.data(), text.size(), forceRightToLeft);
    Levels out{{}, paragraph.RightToLeft()};
    for (size_t i = 0; i < text.size(); ++i) out.levels.push_back(paragraph.Level(i));
    return out;
}

TEST(BidiParagraph, LevelsAreFriBidisForPlainAndMixedParagraphs) {
    const std::u32string cases[] = {
        U"",
        U"Goal!",
        U"45 : 12",                                  // the clock: numbers and neutrals only
        U"(2-1) Kick-off",                           // brackets and separators in Latin
        U"\u0639\u0644\u06CC \u062F\u0627\u06CC\u06CC",  // a Farsi name, letters and a space
        U"\u06AF\u0644! \u0628\u0627\u0632\u06CC.",      // Farsi with punctuation at the ends
        U"\u0628\u0650\u062F",                       // a harakat mark (NSM) inside Farsi
        U"\u06F4\u06F5 : \u06F1\u06F2",              // Persian digits
        U"\u0664\u0665",                             // Arabic-Indic digits (AN)
        U"\u06AF\u0644 2-1",                         // Farsi then a score
        U"Team \u0628\u0627\u0632\u06CC 3",          // Latin, Farsi and a number
        U"\u2066" U"2-1" U"\u2069 \u06AF\u0644",     // an isolate around a score
        U"\u202B" U"abc" U"\u202C",                  // an embedding
        U"a\u200Cb\t\u200Bc",                        // joiner, tab and zero-width space
    };
    for (const std::u32string& text : cases)
        for (bool forced : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case of " << text.size() << " characters, forced " << forced
                                            << ", first U+" << std::hex << (text.empty() ? 0u : unsigned(text[0])));
            EXPECT_EQ(FromParagraph(text, forced), FromFriBidi(text, forced));
        }
}

}  // namespace
}  // namespace engine::test
