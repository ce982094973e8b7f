// Localized label construction: the component is filled, then applied at once, so a label made
// outside a scene build shows the right text from its first frame.
#include "localization/LocalizedLabels.h"

#include "localization/CurrentLanguage.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"

namespace Varnel::Dorvalo::Localization {
namespace {

bool RightAligned(engine::TextAnchor a) { return int(a) % 3 == 2; }

// A label's component turns start-aligned (left) labels to the right in a right-to-left
// language; it would also send end-aligned (right) ones to the left in English, so those trade
// sides with the mirrored layout instead.
LocalizedText* Attach(engine::Text* text, bool localizeText, std::string_view textId) {
    const bool endAligned = RightAligned(text->alignment);
    text->alignmentFollowsLayout = endAligned;
    text->shrinkToFit = true;  // the same element holds the words of every language
    auto* localized = text->gameObject()->AddComponent<LocalizedText>(std::string(textId), localizeText, !endAligned);
    localized->ChangedLanguage(CurrentLanguage());  // inside a scene build it wakes only later
    return localized;
}

}  // namespace

engine::Text* LocalizedLabels::Add(engine::RectTransform* element, std::string_view textId, int fontSize,
                                   engine::TextAnchor alignment, engine::Color color, engine::FontStyle style) {
    engine::Text* label = engine::UiBuilder::AddText(element, "", fontSize, alignment, color, style);
    Localize(label, textId);
    return label;
}

engine::Text* LocalizedLabels::AddFollowing(engine::RectTransform* element, int fontSize, engine::TextAnchor alignment,
                                            engine::Color color, engine::FontStyle style) {
    engine::Text* label = engine::UiBuilder::AddText(element, "", fontSize, alignment, color, style);
    Follow(label);
    return label;
}

LocalizedText* LocalizedLabels::Localize(engine::Text* text, std::string_view textId) { return Attach(text, true, textId); }

LocalizedText* LocalizedLabels::Follow(engine::Text* text) { return Attach(text, false, {}); }

}  // namespace Varnel::Dorvalo::Localization
