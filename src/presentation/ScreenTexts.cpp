// Screen labels by text id. Ids are stable: saves never hold them, language tables key on them.
#include "presentation/ScreenTexts.h"

#include <string>

#include "localization/CurrentLanguage.h"
#include "localization/LocalizedLabels.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiBuilder.h"

namespace Varnel::Dorvalo::UI::ScreenTexts {

// Turns text ids into words on screen: Label builds an anchored element and registers it with
// LocalizedLabels, and SetTextId later swaps the id held by the label's LocalizedText component.
const std::string& Text(std::string_view textId) { return Localization::Text(textId); }

engine::Text* Label(engine::Transform* parent, std::string_view textId, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::TextAnchor alignment,
                    engine::Color color, engine::FontStyle style) {
    engine::RectTransform* element =
        engine::UiBuilder::Anchored(std::string(textId), parent, anchor, position, size);
    return Localization::LocalizedLabels::Add(element, textId, fontSize, alignment, color, style);
}

void SetTextId(engine::Text* label, std::string_view textId) {
    auto* localized = label->gameObject()->GetComponent<Localization::LocalizedText>();
    // A label without the component just gets the words as they are now; no id is stored on it.
    if (!localized) {
        label->SetText(Text(textId));
        return;
    }
    if (localized->textId == textId) return;
    localized->textId.assign(textId);
    // Changing the id alone leaves the old words showing, so the language handler is run by hand.
    localized->ChangedLanguage(Localization::CurrentLanguage());
}

}  // namespace Varnel::Dorvalo::UI::ScreenTexts
