// The localization library: the language tables, the current language, text and asset lookup,
// and the switch that tells every active listener. Tables come from content/languages/<NAME>/
// (texts.json: key -> text; assets.json: the "font"); pictures are added by the game's code.
// Every text table holds "LANGUAGE_ALLIGNMENT" ("LTR" or "RTL"), which also sets the canvas
// layout direction; in a right-to-left table a sentence whose first letter is Latin is given a
// leading right-to-left mark, so it still reads from the right. The last language is kept in
// the preference store under LastLanguageKey.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageTable.h"

namespace engine {

class LocalizationLibrary {
public:
    static constexpr const char* AlignmentKey = "LANGUAGE_ALLIGNMENT";
    static constexpr const char* FontAssetName = "font";
    static constexpr const char* LastLanguageKey = "CURRENT_LANGUAGE";

    // The library's enumeration of language codes: the two-letter name of a code and back.
    static std::string_view CodeName(int code);
    static std::optional<int> CodeFromName(std::string_view name);  // either letter case

    // Reads every language folder under `languagesDir`; returns one line per problem (file, key).
    // Replaces the tables; the current language stays if it still has one, else the first.
    static std::vector<std::string> Load(const std::string& languagesDir);
    // Loads content/languages from the game's content folder unless tables are there already.
    static void EnsureLoaded();
    static void Clear();  // no tables, English current (tests start from here)
    static bool HasLanguage(int code);
    static const LanguageTable* Table(int code);
    static std::vector<int> Codes();  // in load order

    static int CurrentLanguage();
    // Makes the language current, records it, lays canvases out in its direction and calls
    // ChangedLanguage on every active listener. False (and nothing changes) without a table.
    static bool SetLanguage(int code);
    static bool SetLanguage(std::string_view name);
    // The recorded language (by name) if it has a table; nothing otherwise.
    static std::optional<int> RecordedLanguage();

    // The current language's text for `key`. A missing key reads as the key itself, logged once.
    static const std::string& Text(std::string_view key);
    // The text of one language, current or not (the same fallback).
    static const std::string& Text(int code, std::string_view key);
    static bool HasText(int code, std::string_view key);
    // One line for every key that some table has and another lacks ("FA lacks 'Menu.Play'").
    static std::vector<std::string> KeysMissingFromSomeTable();
    static bool RightToLeft();  // the current table's alignment is "RTL"
    static std::shared_ptr<const Font> FindFont(std::string_view name);
    static std::shared_ptr<Texture2D> FindPicture(std::string_view name);
    // A picture of one language, found by its name.
    static void AddPicture(int code, std::shared_ptr<Texture2D> picture);
};

}  // namespace engine
