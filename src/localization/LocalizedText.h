// A localized label: on every language switch (and each time it is enabled) it takes the text
// of its textId, the language's font and font size, and mirrors a left or right alignment to
// the language's reading side. With `text` off it follows only font, size and alignment (a
// label whose words the code sets, such as a team name).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/LanguageFontSize.h"
#include "localization/LocalizationStrategy.h"
#include "platform/core/Component.h"
#include "platform/localization/LanguageListener.h"
#include "platform/text/TextAnchor.h"

namespace Varnel::Dorvalo::Localization {

class LocalizedText : public engine::Component, public engine::LanguageListener {
public:
    static constexpr const char* LANGUAGE_ALLIGNMENT = "LANGUAGE_ALLIGNMENT";

    LocalizedText() = default;
    // Filled before it wakes, for a label added to an object that is already live.
    LocalizedText(std::string id, bool localizeText, bool mirrorAlignment)
        : text(localizeText), textId(std::move(id)), alignment(mirrorAlignment) {}

    bool text = true;
    std::string textId;
    bool font = true;
    bool alignment = true;
    std::vector<LanguageFontSize> languageFontSizes;
    std::unique_ptr<LocalizationStrategy> locaclizedText;  // made on first need

    void ChangedLanguage(int selectedLanguageCode) override;
    void OnEnable() override;

    // "LTR" sends right alignments to the left of their row, "RTL" left ones to the right;
    // centred alignments and any other direction keep the alignment.
    static engine::TextAnchor MirroredAlignment(engine::TextAnchor alignment, std::string_view direction);

private:
    bool EnsureStrategy();
};

}  // namespace Varnel::Dorvalo::Localization
