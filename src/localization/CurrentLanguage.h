// The interface language every screen reads: English (code 25) or Farsi (code 30), held by the
// localization library. Switching tells every active localized label and picture, mirrors the
// canvas layout for a right-to-left language and is remembered under "CURRENT_LANGUAGE".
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

// Switches to the language stored under "CURRENT_LANGUAGE", or to English when nothing (or
// nothing usable) is stored; returns the language now current.
int RestoreRememberedLanguage();

// The current language's text for a scene's text id.
const std::string& Text(std::string_view textId);

// The record's Farsi name while the language is Farsi, else its English name.
const std::string& LocalName(const std::string& english, const std::string& farsi);

// Numbers, scores and times kept left to right inside a right-to-left sentence (a
// left-to-right isolate around them while the language reads right to left).
std::string LeftToRight(std::string_view text);

// "2 - 1" with the first side's figure on the first side's edge of a mirrored screen: the
// first figure on the right while the language reads right to left.
std::string SidePair(std::string_view first, std::string_view second);

}  // namespace Varnel::Dorvalo::Localization
