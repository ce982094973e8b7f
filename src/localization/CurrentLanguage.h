// The interface language every screen reads: English (code 25) or Farsi (code 30). Set once at
// start-up from --language; the language chooser of the menus switches it later.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Varnel::Dorvalo::Localization {

inline constexpr int English = 25;
inline constexpr int Farsi = 30;

int CurrentLanguage();
// False (and the language unchanged) for a code the game has no texts for.
bool SetCurrentLanguage(int code);
bool IsFarsi();

// "en"/"EN" -> 25, "fa"/"FA" -> 30; nothing for other names.
std::optional<int> CodeFromName(std::string_view name);
// The code's two-letter name: "EN", "FA"; empty for other codes.
std::string_view CodeName(int code);

// The record's Farsi name while the language is Farsi, else its English name.
const std::string& LocalName(const std::string& english, const std::string& farsi);

}  // namespace Varnel::Dorvalo::Localization
