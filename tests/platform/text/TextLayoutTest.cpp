// Layout through the real fonts: direction, shaping, bidi order, pre-shaped strings, wrapping, faces.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/text/TextEngine.h"
#include "platform/text/TextEngineFixture.h"

namespace engine::test {
namespace {

// کتاب: kaf, teh and alef join; beh after alef stands alone.
const char* const kKetab = "\u06A9\u062A\u0627\u0628";
// Four code points, so a label starting with this word has its Farsi at clusters 0 to 3 and a
// following space at 4.
const char* const kBazi = "\u0628\u0627\u0632\u06CC";  // بازی

using TextLayoutTest = TextEngineFixture;

TEST_F(TextLayoutTest, LatinRunsLeftToRightInLogicalOrder) {
    const TextLayout& layout = text->Layout("Goal!", Style(24));
    const auto& quads = layout.Quads();
    ASSERT_EQ(quads.size(), 5u);
    for (size_t i = 0; i < quads.size(); ++i) {
        // The text is ASCII, so byte, character and code point indices agree.
        EXPECT_EQ(quads[i].cluster, i);
        EXPECT_EQ(quads[i].face, FontFace::Latin);
        if (i > 0) {
            EXPECT_GT(quads[i].x0, quads[i - 1].x0);
        }
    }
    EXPECT_EQ(layout.Metrics().lineCount, 1);
    // The last glyph's ink may reach slightly past the measured width, hence the two pixels of
    // slack.
    EXPECT_GT(layout.Metrics().width, quads.back().x1 - 2);
}

TEST_F(TextLayoutTest, FarsiInLogicalOrderComesOutRightToLeftAndJoined) {
    for (TextDirection direction : {TextDirection::Auto, TextDirection::RightToLeft}) {
        // Copied, since the loop below lays out more texts before the word is last used.
        const std::vector<GlyphQuad> word = text->Layout(kKetab, Style(24, direction)).Quads();
        ASSERT_EQ(word.size(), 4u);
        EXPECT_EQ(VisualClusters(word), (std::vector<uint32_t>{3, 2, 1, 0})) << "first letter must be rightmost";
        for (const GlyphQuad& quad : word) EXPECT_EQ(quad.face, FontFace::Arabic);

        // Joined letters use contextual forms, unlike each letter on its own; the last stands alone anyway.
        const char* const letters[] = {"\u06A9", "\u062A", "\u0627", "\u0628"};
        for (uint32_t i = 0; i < 4; ++i) {
            // A letter laid out by itself has no neighbours to join, so its glyph id serves as the
            // isolated form to compare with.
            const uint32_t isolated = text->Layout(letters[i], Style(24, direction)).Quads().at(0).glyphId;
            // Matched by cluster and not by position, because the order of quads within a
            // right-to-left word is not assumed here.
            const auto shaped =
                std::find_if(word.begin(), word.end(), [i](const GlyphQuad& q) { return q.cluster == i; });
            if (i < 3) {
                EXPECT_NE(shaped->glyphId, isolated) << "letter " << i << " not joined";
            } else {
                EXPECT_EQ(shaped->glyphId, isolated) << "beh after alef must stay isolated";
            }
        }
    }
}

struct BidiCase {
    const char* name;
    std::string text;
    TextDirection direction;
    // Spaces and direction marks draw no quad, so their indices are left out.
    std::vector<uint32_t> leftToRight;  // drawn code point indices as the bidi rules order them
};

TEST_F(TextLayoutTest, NumbersInTheArabicFamilyKeepTheirOrder) {
    // A Farsi label's font puts digit-only texts (a counter, a score) in Noto Sans Arabic.
    TextStyle style = Style(24);
    // Without this flag digit-only text has no Arabic letter to pull it to that family.
    style.arabicFirst = true;
    for (const std::string counter : {"1 / 57", "12 - 3", "00 : 45"}) {
        const TextLayout& layout = text->Layout(counter, style);
        std::vector<uint32_t> inOrder;
        // For "1 / 57" the expected order is 0, 2, 4, 5: the spaces at 1 and 3 are skipped, the
        // rest stays as written.
        for (uint32_t i = 0; i < counter.size(); ++i)
            if (counter[i] != ' ') inOrder.push_back(i);
        EXPECT_EQ(VisualClusters(layout.Quads()), inOrder) << counter;
    }
}

TEST_F(TextLayoutTest, MixedLabelsFollowTheBidiRules) {
    const std::string bazi = kBazi;  // code points 0..3, then a space at 4
    // Indices count code points, marks included. In the isolated score the space is 4, the opening
    // mark 5, then 2, hyphen and 1 are 6 to 8, and the closing mark is 9; only 6 to 8 are drawn,
    // in that order, to the left of the word.
    const std::vector<BidiCase> cases = {
        // After Arabic letters the digits are Arabic numbers and the hyphen between them turns RTL.
        {"score after Farsi", bazi + " 2-1", TextDirection::Auto, {7, 6, 5, 3, 2, 1, 0}},
        // A left-to-right isolate keeps the score as written.
        {"isolated score", bazi + " \u20662-1\u2069", TextDirection::Auto, {6, 7, 8, 3, 2, 1, 0}},
        {"forced RTL Latin stays readable", "Pass 2", TextDirection::RightToLeft, {0, 1, 2, 3, 5}},
        {"Latin then Farsi", "FC " + bazi, TextDirection::Auto, {0, 1, 6, 5, 4, 3}},
        {"Farsi then Latin in RTL", bazi + " FC", TextDirection::RightToLeft, {5, 6, 3, 2, 1, 0}},
    };
    for (const BidiCase& c : cases) {
        const TextLayout& layout = text->Layout(c.text, Style(24, c.direction));
        EXPECT_EQ(VisualClusters(layout.Quads()), c.leftToRight) << c.name;
    }
}

TEST_F(TextLayoutTest, PreShapedPresentationFormsShowAsTheyStand) {
    // Labels stored shaped and in display order, one piece per code point: "ﺱﺎﭘ", "ﻦﻜﯾ ﻞﻜﺗ",
    // "ﻞﻜﺗ 12" and "3 ﻞﻜﺗ" (a number first must not flip the line in the Farsi interface).
    const std::vector<std::vector<std::string>> labels = {
        {"\uFEB1", "\uFE8E", "\uFB57"},
        {"\uFEE6", "\uFEDC", "\uFBFE", " ", "\uFEDE", "\uFEDC", "\uFE97"},
        {"\uFEDE", "\uFEDC", "\uFE97", " ", "1", "2"},
        {"3", " ", "\uFEDE", "\uFEDC", "\uFE97"},
    };
    for (TextDirection direction : {TextDirection::Auto, TextDirection::RightToLeft}) {
        for (const std::vector<std::string>& pieces : labels) {
            std::string label;
            std::vector<uint32_t> asStored;
            // Each piece is one code point, so the piece number is also the cluster the engine
            // reports.
            for (uint32_t i = 0; i < pieces.size(); ++i) {
                label += pieces[i];
                if (pieces[i] != " ") asStored.push_back(i);
            }
            const std::vector<GlyphQuad> quads = text->Layout(label, Style(24, direction)).Quads();
            EXPECT_EQ(VisualClusters(quads), asStored) << "reordered: " << label;
            for (const GlyphQuad& quad : quads) {
                // Presentation forms are expected from the Latin face, although they are Arabic
                // letters.
                EXPECT_EQ(quad.face, FontFace::Latin);
                // A piece alone has no neighbours, so an equal glyph id in the label shows that no
                // joining was applied a second time.
                const GlyphQuad alone = text->Layout(pieces[quad.cluster], Style(24)).Quads().at(0);
                EXPECT_EQ(quad.glyphId, alone.glyphId) << "re-shaped code point " << quad.cluster;
            }
        }
    }
}

TEST_F(TextLayoutTest, ScriptsPickTheirFaceAndBoldPicksTheBoldFace) {
    // Latin, space, Farsi, then punctuation, which stays in the face of the letters before it.
    const std::string label = std::string("Gol ") + kBazi + "!";
    for (bool bold : {false, true}) {
        const TextLayout& layout = text->Layout(label, Style(24, TextDirection::Auto, bold));
        // Nine code points with the space at 3 not drawn leave eight quads.
        ASSERT_EQ(layout.Quads().size(), 8u);
        for (const GlyphQuad& quad : layout.Quads()) {
            // The Farsi word starts at cluster 4. The exclamation mark at 8 comes after it, so it
            // is expected in the Arabic face as well.
            EXPECT_EQ(quad.face, PickFace(quad.cluster >= 4, bold)) << "cluster " << quad.cluster;
        }
    }
    // Bold must change the measured widths too, not only the face recorded in the quads.
    EXPECT_GT(text->Measure("Tackle", Style(24, TextDirection::Auto, true)).width,
              text->Measure("Tackle", Style(24)).width);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    TextStyle style = Style(20);
    style.wrapWidth = 120;
    const std::string sentence = "Touch to Skip and win the Orvanta League";
    const TextLayout& layout = text->Layout(sentence, style);
    ASSERT_GE(layout.Lines().size(), 3u);
    std::set<uint32_t> drawn;
    for (const TextLine& line : layout.Lines()) {
        EXPECT_LE(line.width, 120.0f);
        for (uint32_t q = line.firstQuad; q < line.firstQuad + line.quadCount; ++q) {
            const uint32_t cluster = layout.Quads()[q].cluster;
            drawn.insert(cluster);
            if (q > line.firstQuad) {
                // Within a line clusters must rise, so no letter is repeated or swapped.
                EXPECT_GT(cluster, layout.Quads()[q - 1].cluster);
            }
        }
        // A line never starts or ends inside a word.
        const GlyphQuad& first = layout.Quads()[line.firstQuad];
        // Clusters can index the string directly because it is ASCII. A line starting with "to"
        // has cluster 6, and the character at 5 is the space after "Touch".
        EXPECT_TRUE(first.cluster == 0 || sentence[first.cluster - 1] == ' ');
        const GlyphQuad& last = layout.Quads()[line.firstQuad + line.quadCount - 1];
        EXPECT_TRUE(last.cluster + 1 == sentence.size() || sentence[last.cluster + 1] == ' ');
    }
    // Only spaces may vanish at a break; each other character has to appear on some line.
    for (uint32_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] != ' ') {
            EXPECT_TRUE(drawn.count(i)) << "lost character " << i;
        }
    }
    EXPECT_FLOAT_EQ(layout.Metrics().height, layout.Metrics().lineHeight * layout.Lines().size());
}

TEST_F(TextLayoutTest, WordWiderThanTheLineBreaksInsideIt) {
    TextStyle style = Style(20);
    style.wrapWidth = 40;
    const TextLayout& layout = text->Layout("Championship", style);
    EXPECT_GE(layout.Lines().size(), 3u);
    size_t quads = 0;
    for (const TextLine& line : layout.Lines()) {
        EXPECT_LE(line.width, 40.0f);
        // A line without a glyph would mean the breaker made no progress, even when the space is
        // narrow.
        EXPECT_GE(line.quadCount, 1u);
        quads += line.quadCount;
    }
    // One quad per letter over all lines: none lost at a break, none drawn twice, no hyphen added.
    EXPECT_EQ(quads, 12u);
}

TEST_F(TextLayoutTest, WrappedFarsiStartsOnTheFirstLineAtTheRight) {
    const std::string sentence = std::string(kBazi) + " " + kKetab + " " + kBazi + " " + kKetab;
    TextStyle style = Style(24, TextDirection::RightToLeft);
    // Measured before wrapWidth is set, so the first two words stay on one line. The cast drops
    // the fraction, and the 2 makes up for it while leaving no room for a third word.
    style.wrapWidth = static_cast<int>(text->Measure(std::string(kBazi) + " " + kKetab, style).width) + 2;
    const TextLayout& layout = text->Layout(sentence, style);
    ASSERT_EQ(layout.Lines().size(), 2u);
    for (size_t l = 0; l < 2; ++l) {
        const TextLine& line = layout.Lines()[l];
        const std::vector<GlyphQuad> quads(layout.Quads().begin() + line.firstQuad,
                                           layout.Quads().begin() + line.firstQuad + line.quadCount);
        const std::vector<uint32_t> order = VisualClusters(quads);
        // The rightmost glyph is last in visual order. The first word starts at 0; the third
        // starts at 10, after 4 + 1 + 4 + 1 code points.
        EXPECT_EQ(order.back(), l == 0 ? 0u : 10u) << "line " << l << " must begin at its right end";
        // Read from right to left the clusters must rise, which is logical order for Farsi.
        EXPECT_TRUE(std::is_sorted(order.rbegin(), order.rend())) << "line " << l;
    }
}

TEST_F(TextLayoutTest, NewlinesStartNewParagraphsWithTheirOwnDirection) {
    const std::string label = std::string("Goal\n") + kBazi;
    const TextLayout& layout = text->Layout(label, Style(20));
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[1].baseline - layout.Lines()[0].baseline, layout.Metrics().lineHeight);
    const TextLine& farsi = layout.Lines()[1];
    // The Farsi line is the last one, so its quads run to the end of the list.
    const std::vector<GlyphQuad> quads(layout.Quads().begin() + farsi.firstQuad, layout.Quads().end());
    // "Goal" takes 0 to 3 and the newline 4, so the word is 5 to 8. With Auto direction the Latin
    // line above must not make this one left to right.
    EXPECT_EQ(VisualClusters(quads), (std::vector<uint32_t>{8, 7, 6, 5}));
}

TEST_F(TextLayoutTest, BadBytesAndControlsAreShownNotLost) {
    // The literal is split before C because C is a hex digit and would otherwise become part of
    // the \x01 escape. The tab at 2 and the control at 4 keep their indices but draw no quad.
    const TextLayout& layout = text->Layout("A\xFF\tB\x01" "C", Style(20));
    EXPECT_EQ(VisualClusters(layout.Quads()), (std::vector<uint32_t>{0, 1, 3, 5}));  // U+FFFD drawn for the bad byte
    EXPECT_EQ(layout.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine::test
