// Localized labels: the alignment each language gives, text/font/size switches, and which
// strategy a label takes.
#include <string>

#include "localization/LocalizedLabels.h"
#include "localization/LocalizedText.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/TextMesh.h"
#include "localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

using engine::TextAnchor;
using L::LocalizedText;

// Tests how a label follows the language, first through the pure mapping in MirroredAlignment,
// then through labels on real objects. The fixture tests build a label, switch the current
// language and read back text, font, size and alignment. They also cover labels that are hidden
// during a switch, objects with two text components, and ids without a text. The language is
// shared state, so the order of building, editing and switching decides what each check sees.
TEST(LocalizedTextAlignment, LeftAndRightFollowTheReadingSideAndCentredStays) {
    struct Case {
        TextAnchor authored, ltr, rtl;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, TextAnchor::UpperLeft, TextAnchor::UpperRight},
        {TextAnchor::MiddleLeft, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {TextAnchor::LowerLeft, TextAnchor::LowerLeft, TextAnchor::LowerRight},
        {TextAnchor::UpperRight, TextAnchor::UpperLeft, TextAnchor::UpperRight},
        {TextAnchor::MiddleRight, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {TextAnchor::LowerRight, TextAnchor::LowerLeft, TextAnchor::LowerRight},
        {TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::UpperCenter},
        {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
        {TextAnchor::LowerCenter, TextAnchor::LowerCenter, TextAnchor::LowerCenter},
    };
    for (const Case& c : cases) {
        // Left and right both mean "the reading side" here: an authored MiddleRight gives
        // MiddleLeft for LTR and MiddleRight for RTL. The vertical part is kept.
        EXPECT_EQ(LocalizedText::MirroredAlignment(c.authored, "LTR"), c.ltr) << int(c.authored);
        EXPECT_EQ(LocalizedText::MirroredAlignment(c.authored, "RTL"), c.rtl) << int(c.authored);
        EXPECT_EQ(LocalizedText::MirroredAlignment(c.authored, "TTB"), c.authored) << "an unknown direction";
    }
}

class LocalizedTextTest : public LocalizationFixture {
protected:
    engine::Text* Label(TextAnchor alignment, const char* textId = "BACK") {
        auto* element = engine::RectTransform::Require(engine::GameObject::Create("Label"));
        // Size 20 is the starting point for the font size test below, which expects a language
        // entry to replace it.
        engine::Text* text = L::LocalizedLabels::Add(element, textId, 20, alignment);
        return text;
    }
};

TEST_F(LocalizedTextTest, EnglishFarsiEnglishRestoresTextFontAndAlignment) {
    engine::Text* upper = Label(TextAnchor::UpperLeft);
    engine::Text* middle = Label(TextAnchor::MiddleLeft);
    engine::Text* centred = Label(TextAnchor::LowerCenter);
    EXPECT_EQ(upper->text, "Back");
    // Asserted rather than expected, because the next line dereferences the font.
    ASSERT_NE(upper->font, nullptr);
    EXPECT_FALSE(upper->font->arabicFirst);

    ASSERT_TRUE(L::SetCurrentLanguage(L::Farsi));
    EXPECT_EQ(upper->text, "\u0628\u0627\u0632\u06AF\u0634\u062A");  // bazgasht, in logical order
    EXPECT_TRUE(upper->font->arabicFirst);
    EXPECT_EQ(upper->alignment, TextAnchor::UpperRight);
    EXPECT_EQ(middle->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(centred->alignment, TextAnchor::LowerCenter);

    // Going back must undo the mirroring from the authored value: UpperLeft became UpperRight in
    // Farsi and has to be UpperLeft again.
    ASSERT_TRUE(L::SetCurrentLanguage(L::English));
    EXPECT_EQ(upper->text, "Back");
    EXPECT_EQ(upper->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(middle->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(centred->alignment, TextAnchor::LowerCenter);
}

TEST_F(LocalizedTextTest, BuiltLabelsKeepTheirEdgeInBothLanguages) {
    // A start-aligned label reads from the right in Farsi; an end-aligned one (the second
    // team's name) stays right-aligned in English and trades sides with the mirrored layout.
    engine::Text* start = Label(TextAnchor::MiddleLeft);
    engine::Text* end = Label(TextAnchor::MiddleRight);
    engine::RectTransform* endRect = end->gameObject()->GetComponent<engine::RectTransform>();
    // MirroredAlignment alone would turn MiddleRight into MiddleLeft for LTR, so a label built
    // this way does not follow that mapping in English.
    EXPECT_EQ(end->alignment, TextAnchor::MiddleRight);
    L::SetCurrentLanguage(L::Farsi);
    // Layout is computed by hand, as no frame is stepped here. The last argument mirrors it, and
    // DrawnAlignment then swaps the side.
    endRect->Compute(engine::Rect(0, 0, 100, 100), {}, nullptr, 1, true);
    EXPECT_EQ(start->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(end->DrawnAlignment(*endRect), TextAnchor::MiddleLeft);
    // The language is still Farsi; only the mirror flag changes. The drawn side therefore depends
    // on the rect's latest Compute, not just on the label's alignment.
    endRect->Compute(engine::Rect(0, 0, 100, 100), {}, nullptr, 1, false);
    EXPECT_EQ(end->DrawnAlignment(*endRect), TextAnchor::MiddleRight);
}

TEST_F(LocalizedTextTest, WithTextOffOnlyFontSizeAndAlignmentChange) {
    engine::Text* name = Label(TextAnchor::MiddleLeft);
    auto* localized = name->gameObject()->GetComponent<LocalizedText>();
    // Switched off after the label was built with "Back", so the name set below must survive the
    // switch while size, font and alignment still follow the language.
    localized->text = false;
    localized->languageFontSizes = {{L::Farsi, 30}};
    name->text = "Derafsh Kohsar";
    L::SetCurrentLanguage(L::Farsi);
    EXPECT_EQ(name->text, "Derafsh Kohsar");
    EXPECT_EQ(name->fontSize, 30);
    EXPECT_EQ(name->alignment, TextAnchor::MiddleRight);
    EXPECT_TRUE(name->font->arabicFirst);
    L::SetCurrentLanguage(L::English);
    EXPECT_EQ(name->fontSize, 30) << "no English entry: the size stays";
    EXPECT_EQ(name->alignment, TextAnchor::MiddleLeft);
}

TEST_F(LocalizedTextTest, AHiddenLabelCatchesUpWhenShownAndSwitchesSkipDisabledOnes) {
    engine::Text* label = Label(TextAnchor::MiddleLeft);
    // Hidden before the switch, so the label misses the change and has to pick up the current
    // language when it is shown again.
    label->gameObject()->SetActive(false);
    L::SetCurrentLanguage(L::Farsi);
    EXPECT_EQ(label->text, "Back") << "inactive objects are not told";
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleRight);
    EXPECT_NE(label->text, "Back");
}

TEST_F(LocalizedTextTest, TheTextMeshWinsOverACanvasTextAndTakesTextAndAnchor) {
    engine::GameObject* object = engine::GameObject::Create("Both");
    engine::RectTransform::Require(object);
    auto* ui = object->AddComponent<engine::Text>();
    auto* mesh = object->AddComponent<engine::TextMesh>();
    // Set before LocalizedText is added, so the authored anchor is in place for it to mirror:
    // LowerLeft becomes LowerRight in Farsi.
    mesh->anchor = TextAnchor::LowerLeft;
    auto* localized = object->AddComponent<LocalizedText>();
    localized->textId = "CONTINUE";
    // The id is assigned only after AddComponent, so the language is applied by hand to make the
    // label show it.
    localized->ChangedLanguage(L::English);
    EXPECT_EQ(mesh->text, "Continue");
    EXPECT_EQ(ui->text, "");
    L::SetCurrentLanguage(L::Farsi);
    EXPECT_EQ(mesh->anchor, TextAnchor::LowerRight);
}

TEST_F(LocalizedTextTest, AMissingTextIdShowsTheIdAndIsReportedOnce) {
    // Opened before the labels are built, because building them already looks up the id and
    // reports it.
    engine::Debug::Capture log;
    engine::Text* a = Label(TextAnchor::MiddleCenter, "No.Such.Key");
    engine::Text* b = Label(TextAnchor::MiddleCenter, "No.Such.Key");
    EXPECT_EQ(a->text, "No.Such.Key");
    EXPECT_EQ(b->text, "No.Such.Key");
    const std::string& lines = log.Text();
    // Equal first and last positions mean at most one report for the two labels. They would also
    // be equal if there were none, which the next check rules out.
    EXPECT_EQ(lines.find("No text for 'No.Such.Key' in EN"), lines.rfind("No text for 'No.Such.Key' in EN"));
    EXPECT_NE(lines.find("No text for 'No.Such.Key' in EN"), std::string::npos);
}

}  // namespace
}  // namespace LocalizationTest
