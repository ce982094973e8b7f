// Match words from the language tables.
#include "presentation/MatchWords.h"

#include "localization/CurrentLanguage.h"
#include "platform/localization/LocalizationLibrary.h"

namespace Varnel::Dorvalo::MatchWords {

const std::string& BilingualText::In(bool farsi) const {
    return engine::LocalizationLibrary::Text(farsi ? Localization::Farsi : Localization::English, textId);
}

}  // namespace Varnel::Dorvalo::MatchWords
