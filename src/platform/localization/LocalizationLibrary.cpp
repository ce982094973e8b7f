// Tables, switch and lookup. Lookups are by string_view without copies (heterogeneous hashing),
// so a label that asks every frame costs no allocation.
#include "platform/localization/LocalizationLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/core/ContentDirectory.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/localization/LanguageListener.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ScriptRanges.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

// Keeps one table per language folder in gTables and answers text, font and picture lookups from
// them by language code. Load builds a complete new set aside and swaps it in only when no problem
// was found. SetLanguage moves gCurrent first, then the layout direction, then tells the
// listeners, so a listener already sees the new language. Text, font and picture lookups load the
// content on first use through EnsureLoaded, while HasLanguage, HasText, Table, Codes and
// AddPicture see only tables that are already there.
struct LanguageName {
    int code;
    const char* name;
};
// The codes the library knows: the game's two languages.
constexpr LanguageName kLanguageNames[] = {{25, "EN"}, {30, "FA"}};

std::vector<LanguageTable> gTables;
// May name a language that has no table, as before the first load or after Clear, so CurrentTable
// can return null.
int gCurrent = 25;
// Holds "EN:Menu.Play" style entries, language and key together, so the same key missing from two
// languages is logged once for each.
std::unordered_set<std::string> gReportedMissing;
std::vector<GameObject*> gScratch;

// The pointer reaches into gTables, so it must not be kept across a Load or Clear.
LanguageTable* FindTable(int code) {
    for (LanguageTable& t : gTables)
        if (t.code == code) return &t;
    return nullptr;
}

const LanguageTable* CurrentTable() { return FindTable(gCurrent); }

// A language table is a few kilobytes; anything far larger is damaged, and parsing it whole
// could take more memory than the game has.
constexpr std::uintmax_t MaxTableBytes = 1 << 20;

bool ReadJson(const std::filesystem::path& path, nlohmann::json& out, std::vector<std::string>& errors) {
    std::error_code sizeError;
    const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
    // Exactly 1048576 bytes still passes. When the size can't be found, the check is skipped and
    // opening the file below decides.
    if (!sizeError && bytes > MaxTableBytes) {
        errors.push_back(path.string() + ": " + std::to_string(bytes) + " bytes, more than a language table may hold (" +
                         std::to_string(MaxTableBytes) + ")");
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing, and
    // so becomes an ordinary error line.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        errors.push_back(path.string() + ": not a JSON object");
        return false;
    }
    return true;
}

void ReadTexts(const std::filesystem::path& path, LanguageTable& table, std::vector<std::string>& errors) {
    nlohmann::json json;
    if (!ReadJson(path, json, errors)) return;
    for (const auto& [key, value] : json.items()) {
        // One bad entry does not stop the reading, so a single run reports every faulty text in
        // the file. The error still makes Load reject the whole set.
        if (!value.is_string()) {
            errors.push_back(path.string() + ": text '" + key + "' is not a string");
            continue;
        }
        table.texts.emplace(key, value.get<std::string>());
    }
    // Checked here because RightToLeft treats anything but "RTL" as left to right, so a misspelt
    // value would otherwise pass silently.
    const auto alignment = table.texts.find(LocalizationLibrary::AlignmentKey);
    if (alignment == table.texts.end() || (alignment->second != "LTR" && alignment->second != "RTL"))
        errors.push_back(path.string() + ": '" + LocalizationLibrary::AlignmentKey + "' must be \"LTR\" or \"RTL\"");
}

// The first letter of a text decides its reading direction. 0: none, 'L' Latin, 'R' Arabic script.
char FirstLetter(const std::vector<char32_t>& cps) {
    for (char32_t cp : cps) {
        // Digits and the comma U+060C say nothing about direction, so the search goes on past them
        // to a real letter.
        const bool arabicDigit = (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9) || cp == 0x060C;
        if (ScriptRanges::IsArabicLetterBlock(cp) && !arabicDigit) return 'R';
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0x00C0 && cp <= 0x024F)) return 'L';
    }
    return 0;
}

// A Farsi sentence that starts with a key name or a placeholder ("Z passes...", "{action}
// takes...") would be laid out left to right by its first letter; a right-to-left mark in front
// makes it read from the right like the rest of the table.
void StartRightToLeftSentences(LanguageTable& table) {
    std::vector<char32_t> cps;
    for (auto& [key, text] : table.texts) {
        Utf8::Decode(text, cps);
        const bool hasArabic = std::any_of(cps.begin(), cps.end(), [](char32_t cp) { return ScriptRanges::IsArabicLetterBlock(cp); });
        // "Z" followed by Farsi words gives 'L' and gets the mark. A text that starts with a Farsi
        // letter gives 'R' and stays as it is, and so does a purely Latin one, since hasArabic is
        // false.
        if (hasArabic && FirstLetter(cps) == 'L') text.insert(0, "\u200F");
    }
}

void ReadAssets(const std::filesystem::path& path, LanguageTable& table, std::vector<std::string>& errors) {
    if (!std::filesystem::exists(path)) return;  // a language without assets keeps the defaults
    nlohmann::json json;
    if (!ReadJson(path, json, errors)) return;
    for (const auto& [key, value] : json.items()) {
        if (key != LocalizationLibrary::FontAssetName) {
            errors.push_back(path.string() + ": unknown asset '" + key + "'");
            continue;
        }
        const bool named = value.is_object() && value.contains("name") && value["name"].is_string();
        // The type of "arabicFirst" is tested before it is read, because value() throws when the
        // key exists with another type. Leaving the key out is fine and means false.
        if (!named || (value.contains("arabicFirst") && !value["arabicFirst"].is_boolean())) {
            errors.push_back(path.string() + ": 'font' needs a \"name\" and may give \"arabicFirst\" (true or false)");
            continue;
        }
        auto font = std::make_shared<Font>();
        font->name = value["name"].get<std::string>();
        font->arabicFirst = value.value("arabicFirst", false);
        table.font = std::move(font);
    }
}

// ChangedLanguage with the current code on every enabled listener of every active object. A
// snapshot first: a listener may create or destroy objects.
void NotifyListeners() {
    // The vector is a global so that its capacity is reused from one switch to the next; it is
    // emptied at the start, not after the loop.
    gScratch.clear();
    for (const auto& object : World::Objects())
        if (!object->isDestroyed() && object->activeInHierarchy()) gScratch.push_back(object.get());
    for (GameObject* object : gScratch)
        for (const auto& component : object->components())
            if (auto* listener = dynamic_cast<LanguageListener*>(component.get()); listener && component->enabled())
                listener->ChangedLanguage(gCurrent);
}

void ApplyDirection() {
    // Reads the alignment through gCurrent, so it must run after gCurrent or the tables change.
    // Without a current table the direction is left to right.
    CanvasSystem::SetLayoutDirection(LocalizationLibrary::RightToLeft() ? LayoutDirection::RightToLeft
                                                                        : LayoutDirection::LeftToRight);
}

}  // namespace

std::string_view LocalizationLibrary::CodeName(int code) {
    for (const LanguageName& n : kLanguageNames)
        if (n.code == code) return n.name;
    return {};
}

std::optional<int> LocalizationLibrary::CodeFromName(std::string_view name) {
    if (name.size() != 2) return std::nullopt;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold. "fa" becomes "FA" and gives 30.
    const char upper[2] = {char(std::toupper(static_cast<unsigned char>(name[0]))),
                           char(std::toupper(static_cast<unsigned char>(name[1])))};
    // The array has no terminating zero, so the view is given its length of 2.
    for (const LanguageName& n : kLanguageNames)
        if (std::string_view(n.name) == std::string_view(upper, 2)) return n.code;
    return std::nullopt;
}

std::vector<std::string> LocalizationLibrary::Load(const std::string& languagesDir) {
    std::vector<std::string> errors;
    std::vector<LanguageTable> tables;
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(languagesDir, ec))
        if (entry.is_directory()) folders.push_back(entry.path());
    // For a folder that can't be opened the loop above runs zero times and only the error code
    // tells. The tables in use stay.
    if (ec) return {languagesDir + ": " + ec.message()};
    // Directory order is unspecified. Sorting makes the load order the same everywhere, and with
    // it the language that becomes current when the old one has no table.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        const std::optional<int> code = CodeFromName(name);
        if (!code) {
            errors.push_back(folder.string() + ": '" + name + "' is not a language name");
            continue;
        }
        LanguageTable table;
        table.code = *code;
        table.name = std::string(CodeName(*code));
        ReadTexts(folder / "texts.json", table, errors);
        // Needs the texts already read, since the alignment is one of them. Left-to-right tables
        // are never altered.
        if (const auto it = table.texts.find(AlignmentKey); it != table.texts.end() && it->second == "RTL")
            StartRightToLeftSentences(table);
        ReadAssets(folder / "assets.json", table, errors);
        tables.push_back(std::move(table));
    }
    if (tables.empty() && errors.empty()) errors.push_back(languagesDir + ": no language folders");
    // All or nothing: one error in any folder leaves the previous tables, current language and
    // direction untouched.
    if (!errors.empty()) return errors;
    gTables = std::move(tables);
    // A key that was missing before may exist now, and one that is still missing is logged again.
    gReportedMissing.clear();
    // tables was not empty, so front() exists, and from here the current language has a table.
    // Listeners are not called by Load.
    if (!CurrentTable()) gCurrent = gTables.front().code;
    ApplyDirection();
    return errors;
}

void LocalizationLibrary::EnsureLoaded() {
    // An empty table list is the only sign of "not loaded", so tables put in by a direct Load are
    // not replaced.
    if (!gTables.empty()) return;
    const std::string content = ContentDirectory::Find();
    if (content.empty()) return;
    for (const std::string& error : Load(content + "/languages")) Debug::LogError(error);
}

// Leaves the recorded preference alone and calls no listener. The direction goes back to left to
// right because no table is left.
void LocalizationLibrary::Clear() {
    gTables.clear();
    gReportedMissing.clear();
    gCurrent = 25;
    ApplyDirection();
}

bool LocalizationLibrary::HasLanguage(int code) { return FindTable(code) != nullptr; }

const LanguageTable* LocalizationLibrary::Table(int code) { return FindTable(code); }

std::vector<int> LocalizationLibrary::Codes() {
    std::vector<int> codes;
    for (const LanguageTable& t : gTables) codes.push_back(t.code);
    return codes;
}

int LocalizationLibrary::CurrentLanguage() { return gCurrent; }

bool LocalizationLibrary::SetLanguage(int code) {
    // FindTable does not load by itself, so without this a switch made before the first lookup
    // would be refused.
    EnsureLoaded();
    if (!FindTable(code)) return false;
    gCurrent = code;
    const std::string name(CodeName(code));
    // The store is written only when the name differs, so choosing the same language again costs
    // no save. The direction and listeners below are still run.
    if (PlayerPrefs::GetString(LastLanguageKey) != name) {
        PlayerPrefs::SetString(LastLanguageKey, name);
        PlayerPrefs::Save();
    }
    ApplyDirection();
    NotifyListeners();
    return true;
}

bool LocalizationLibrary::SetLanguage(std::string_view name) {
    const std::optional<int> code = CodeFromName(name);
    return code && SetLanguage(*code);
}

std::optional<int> LocalizationLibrary::RecordedLanguage() {
    EnsureLoaded();
    // The store holds the name, not the number, so the record is turned back into a code; a name
    // outside the known languages gives nothing.
    const std::optional<int> code = CodeFromName(PlayerPrefs::GetString(LastLanguageKey));
    if (code && HasLanguage(*code)) return code;
    return std::nullopt;
}

const std::string& LocalizationLibrary::Text(std::string_view key) { return Text(gCurrent, key); }

const std::string& LocalizationLibrary::Text(int code, std::string_view key) {
    EnsureLoaded();
    // Shared by all missing keys: the returned reference changes its text at the next miss, so a
    // caller that keeps it must copy it first.
    static std::string fallback;
    if (const LanguageTable* table = FindTable(code))
        if (const auto it = table->texts.find(key); it != table->texts.end()) return it->second;
    fallback.assign(key);
    // insert reports true only for a new entry, which is what limits the log to one line.
    if (gReportedMissing.insert(std::string(CodeName(code)) + ":" + fallback).second)
        Debug::LogError("No text for '" + fallback + "' in " + std::string(CodeName(code)));
    return fallback;
}

bool LocalizationLibrary::HasText(int code, std::string_view key) {
    const LanguageTable* table = FindTable(code);
    return table && table->texts.find(key) != table->texts.end();
}

std::vector<std::string> LocalizationLibrary::KeysMissingFromSomeTable() {
    std::vector<std::string> lines;
    for (const LanguageTable& table : gTables)
        for (const LanguageTable& other : gTables)
            for (const auto& entry : other.texts)
                if (!table.texts.contains(entry.first)) lines.push_back(table.name + " lacks '" + entry.first + "'");
    // The hash maps have no fixed order; sorting makes the report comparable between runs.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Must not call EnsureLoaded: Clear ends up here through ApplyDirection, and loading would fill
// the tables it has just emptied.
bool LocalizationLibrary::RightToLeft() {
    const LanguageTable* table = CurrentTable();
    if (!table) return false;
    const auto it = table->texts.find(AlignmentKey);
    return it != table->texts.end() && it->second == "RTL";
}

std::shared_ptr<const Font> LocalizationLibrary::FindFont(std::string_view name) {
    EnsureLoaded();
    const LanguageTable* table = CurrentTable();
    // Null for any other name, and also when the language brought no font, so callers need a
    // default.
    return table && name == FontAssetName ? table->font : nullptr;
}

// Looks only in the current language; a picture that just another language has is not found.
std::shared_ptr<Texture2D> LocalizationLibrary::FindPicture(std::string_view name) {
    EnsureLoaded();
    const LanguageTable* table = CurrentTable();
    if (!table) return nullptr;
    const auto it = table->pictures.find(name);
    return it == table->pictures.end() ? nullptr : it->second;
}

void LocalizationLibrary::AddPicture(int code, std::shared_ptr<Texture2D> picture) {
    // Does nothing without a table for the code. Pictures live in the table, so a successful Load
    // drops them and they must be added again afterwards. The same name replaces the earlier
    // picture.
    if (LanguageTable* table = FindTable(code)) table->pictures[picture->name] = std::move(picture);
}

}  // namespace engine
