// The current language, English until told otherwise.
#include "localization/CurrentLanguage.h"

namespace Varnel::Dorvalo::Localization {
namespace {
int gCurrent = English;
}  // namespace

int CurrentLanguage() { return gCurrent; }

bool SetCurrentLanguage(int code) {
    if (code != English && code != Farsi) return false;
    gCurrent = code;
    return true;
}

bool IsFarsi() { return gCurrent == Farsi; }

std::optional<int> CodeFromName(std::string_view name) {
    if (name == "en" || name == "EN") return English;
    if (name == "fa" || name == "FA") return Farsi;
    return std::nullopt;
}

std::string_view CodeName(int code) {
    if (code == English) return "EN";
    if (code == Farsi) return "FA";
    return {};
}

const std::string& LocalName(const std::string& english, const std::string& farsi) {
    return IsFarsi() ? farsi : english;
}

}  // namespace Varnel::Dorvalo::Localization
