// Label localization; the strategy is picked once from what the object carries.
#include "localization/LocalizedText.h"

#include "localization/CurrentLanguage.h"
#include "localization/LocalizedTextMesh.h"
#include "localization/LocalizedUIText.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/render/TextMesh.h"

namespace Varnel::Dorvalo::Localization {

using engine::LocalizationLibrary;
using engine::TextAnchor;

// Applies the current language to one label through a strategy object, which hides whether the
// label is a canvas text or a world mesh. Enabling the label and switching the language both end
// in ChangedLanguage, which finds the strategy on first use and then sets text, font, size and
// alignment in turn. Anchors are treated as a grid of three columns, so mirroring changes the
// column and keeps the row.
TextAnchor LocalizedText::MirroredAlignment(TextAnchor a, std::string_view direction) {
    // Anchor 5 is column 2 of row 1, so "LTR" turns it into 1 * 3 = 3, and "RTL" turns that 3 back
    // into 5.
    const int column = int(a) % 3, row = int(a) / 3;
    if (direction == "LTR" && column == 2) return TextAnchor(row * 3);
    if (direction == "RTL" && column == 0) return TextAnchor(row * 3 + 2);
    return a;
}

bool LocalizedText::EnsureStrategy() {
    if (locaclizedText) return true;
    // The mesh wins when the object has both.
    if (auto* uiText = gameObject()->GetComponent<engine::Text>())
        locaclizedText = std::make_unique<LocalizedUIText>(uiText);
    if (auto* mesh = gameObject()->GetComponent<engine::TextMesh>())
        locaclizedText = std::make_unique<LocalizedTextMesh>(mesh);
    if (!locaclizedText) engine::Debug::LogError("LocalizedText on '" + gameObject()->name + "' has no text to localize");
    return locaclizedText != nullptr;
}

void LocalizedText::ChangedLanguage(int code) {
    if (!EnsureStrategy()) return;
    // Until a builder has given the id (a label made outside a scene build) there is no text yet.
    if (text && !textId.empty()) locaclizedText->SetText(LocalizationLibrary::Text(textId));
    if (font)
        if (auto f = LocalizationLibrary::FindFont(LocalizationLibrary::FontAssetName)) locaclizedText->SetFont(std::move(f));
    // The first entry for the language wins; without one the size stays as it is.
    for (const LanguageFontSize& size : languageFontSizes) {
        if (size.languageCode != code) continue;
        locaclizedText->SetFontSize(size.fontsize);
        break;
    }
    if (alignment) {
        // The reading direction is itself an entry in the language's texts.
        const std::string& direction = LocalizationLibrary::Text(LANGUAGE_ALLIGNMENT);
        // Mirroring an already mirrored anchor changes nothing, so repeated calls in one language
        // are harmless.
        locaclizedText->SetAlignment(MirroredAlignment(locaclizedText->GetAlignment(), direction));
    }
}

void LocalizedText::OnEnable() { ChangedLanguage(CurrentLanguage()); }

}  // namespace Varnel::Dorvalo::Localization
