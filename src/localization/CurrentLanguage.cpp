// The game's view of the localization library.
#include "localization/CurrentLanguage.h"

#include "platform/localization/LocalizationLibrary.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo::Localization {

using engine::LocalizationLibrary;

int CurrentLanguage() { return LocalizationLibrary::CurrentLanguage(); }

bool SetCurrentLanguage(int code) { return LocalizationLibrary::SetLanguage(code); }

bool IsFarsi() { return CurrentLanguage() == Farsi; }

std::optional<int> CodeFromName(std::string_view name) { return LocalizationLibrary::CodeFromName(name); }

std::string_view CodeName(int code) { return LocalizationLibrary::CodeName(code); }

int RestoreRememberedLanguage() {
    const std::optional<int> remembered = LocalizationLibrary::RecordedLanguage();
    // A stored code may be refused, which leaves the language unchanged, so the result is read
    // back from the library rather than taken from the request.
    SetCurrentLanguage(remembered.value_or(English));
    return CurrentLanguage();
}

const std::string& Text(std::string_view textId) { return LocalizationLibrary::Text(textId); }

// Returns one of its arguments by reference, so both strings must outlive the use of the result. A
// record without a Farsi name shows its English one.
const std::string& LocalName(const std::string& english, const std::string& farsi) {
    return IsFarsi() && !farsi.empty() ? farsi : english;
}

std::string LeftToRight(std::string_view text) {
    if (!LocalizationLibrary::RightToLeft()) return std::string(text);
    // The two marks must stay paired, or the forced direction would run on into the text that
    // follows.
    std::string isolated = "\u2066";  // LEFT-TO-RIGHT ISOLATE
    isolated += text;
    isolated += "\u2069";  // POP DIRECTIONAL ISOLATE
    return isolated;
}

std::string SidePair(std::string_view first, std::string_view second) {
    const bool rightToLeft = LocalizationLibrary::RightToLeft();
    // For "2" and "1" a right-to-left language builds "1 - 2"; the isolate keeps that order on
    // screen, which puts the first side's 2 on the right.
    std::string pair(rightToLeft ? second : first);
    pair += " - ";
    pair += rightToLeft ? first : second;
    return LeftToRight(pair);
}

}  // namespace Varnel::Dorvalo::Localization
