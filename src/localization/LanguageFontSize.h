// A label's font size in one language (Farsi letters want a larger size to read as large).
#pragma once

namespace Varnel::Dorvalo::Localization {

struct LanguageFontSize {
    int languageCode = 0;
    int fontsize = 0;
};

}  // namespace Varnel::Dorvalo::Localization
