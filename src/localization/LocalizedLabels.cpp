// Localized label construction: the component is filled, then applied at once, so a label made
// outside a scene build shows the right text from its first frame.
#include "localization/LocalizedLabels.h"

#include "localization/CurrentLanguage.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"

namespace Varnel::Dorvalo::Localization {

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

LocalizedText* LocalizedLabels::Localize(engine::Text* text, std::string_view textId) {
    auto* localized = text->gameObject()->AddComponent<LocalizedText>();
    localized->textId.assign(textId);
    localized->ChangedLanguage(CurrentLanguage());
    return localized;
}

LocalizedText* LocalizedLabels::Follow(engine::Text* text) {
    auto* localized = text->gameObject()->AddComponent<LocalizedText>();
    localized->text = false;
    localized->ChangedLanguage(CurrentLanguage());
    return localized;
}

}  // namespace Varnel::Dorvalo::Localization
