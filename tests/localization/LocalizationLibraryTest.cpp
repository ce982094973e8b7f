// The language tables on disk: what a broken folder reports, a good one loads, the switch tells
// listeners and records itself, and the remembered language comes back.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/localization/LanguageListener.h"
#include "support/ScratchDir.h"
#include "localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

using engine::LocalizationLibrary;

// Writes small language folders to a scratch directory and loads them, to check error reports,
// right-to-left marks and which tables stay in use. Other tests use the game's own tables to
// follow a language switch through listeners, layout direction and stored preference, and back
// again when it is restored. `Write` makes the parent folders first, since an output stream cannot
// create them, and replaces a file that already exists. The inherited fixture reloads the real
// tables and returns to English around each test.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class LocalizationLibraryTest : public LocalizationFixture {};

TEST_F(LocalizationLibraryTest, BrokenTablesAreReportedByFileAndKeepTheTablesInUse) {
    struct Case {
        const char* folder;
        const char* file;
        const char* content;
        const char* error;
    };
    const Case cases[] = {
        {"EN", "texts.json", R"({"A": "a"})", "'LANGUAGE_ALLIGNMENT' must be \"LTR\" or \"RTL\""},
        {"EN", "texts.json", R"({"LANGUAGE_ALLIGNMENT": "Left"})", "must be \"LTR\" or \"RTL\""},
        {"EN", "texts.json", R"({"LANGUAGE_ALLIGNMENT": "LTR", "B": 3})", "text 'B' is not a string"},
        {"EN", "texts.json", R"([1, 2])", "not a JSON object"},
        {"EN", "assets.json", R"({"font": {"arabicFirst": true}})", "'font' needs a \"name\""},
        {"EN", "assets.json", R"({"flag": {}})", "unknown asset 'flag'"},
        {"XX", "texts.json", R"({"LANGUAGE_ALLIGNMENT": "LTR"})", "'XX' is not a language name"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::filesystem::path root(dir.Path());
        // A valid English table comes first, so the case's own file is the only fault. Where the
        // case is also `EN/texts.json`, the second write replaces this one.
        Write(root / "EN" / "texts.json", R"({"LANGUAGE_ALLIGNMENT": "LTR"})");
        Write(root / c.folder / c.file, c.content);
        const auto errors = LocalizationLibrary::Load(dir.Path());
        // Exactly one error: a single fault must not be reported twice or set off others.
        ASSERT_EQ(errors.size(), 1u) << c.content;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // `rfind` with position 0 can only match at the start, so this is a starts-with test.
        EXPECT_EQ(errors[0].rfind((root / c.folder).string(), 0), 0u) << "names the file or folder: " << errors[0];
        // No scratch folder holds a Farsi table, so finding this text shows that the failed load
        // replaced nothing.
        EXPECT_TRUE(LocalizationLibrary::HasText(L::Farsi, "BACK")) << "the game's tables stay";
    }
}

TEST_F(LocalizationLibraryTest, FarsiSentencesThatStartWithALatinWordStillReadFromTheRight) {
    ScratchDir dir;
    const std::filesystem::path root(dir.Path());
    Write(root / "EN" / "texts.json", R"({"LANGUAGE_ALLIGNMENT": "LTR", "KEY": "Z passes"})");
    Write(root / "FA" / "texts.json",
          R"({"LANGUAGE_ALLIGNMENT": "RTL", "KEY": "Z \u067e\u0627\u0633", "NAME": "\u067e\u0627\u0633 Z",
              "SHAPE": "4-3-3", "HOLE": "{action} \u0627\u0633\u062a"})");
    ASSERT_EQ(LocalizationLibrary::Load(dir.Path()), std::vector<std::string>{});
    const auto& fa = LocalizationLibrary::Table(L::Farsi)->texts;
    // The text holds Farsi but its first letter is the Latin Z, which would make a reader guess
    // left to right.
    EXPECT_EQ(fa.at("KEY").rfind("\u200F", 0), 0u) << "a right-to-left mark leads";
    EXPECT_EQ(fa.at("HOLE").rfind("\u200F", 0), 0u) << "a placeholder for an English word too";
    EXPECT_EQ(fa.at("NAME").rfind("\u200F", 0), std::string::npos) << "already starts with a Farsi letter";
    EXPECT_EQ(fa.at("SHAPE"), "4-3-3") << "no letters: left as it is";
    // A left-to-right table gets no mark.
    EXPECT_EQ(LocalizationLibrary::Table(L::English)->texts.at("KEY"), "Z passes");
}

TEST_F(LocalizationLibraryTest, TheGamesTablesHoldTheSameKeysAndTheirFonts) {
    EXPECT_EQ(LocalizationLibrary::KeysMissingFromSomeTable(), std::vector<std::string>{});
    // An assert, because the next line dereferences the table.
    ASSERT_NE(LocalizationLibrary::Table(L::Farsi), nullptr);
    EXPECT_EQ(LocalizationLibrary::Table(L::Farsi)->font->name, "Noto Sans Arabic");
    EXPECT_EQ(LocalizationLibrary::Table(L::English)->font->name, "DejaVu Sans");
}

// Counts the calls as well as keeping the last code, so a repeated notification would show.
struct Listener : engine::Component, engine::LanguageListener {
    int told = 0, code = 0;
    void ChangedLanguage(int c) override {
        ++told;
        code = c;
    }
};

TEST_F(LocalizationLibraryTest, ASwitchTellsActiveListenersRecordsItselfAndMirrorsTheLayout) {
    auto* shown = engine::GameObject::Create("Shown")->AddComponent<Listener>();
    engine::GameObject* parent = engine::GameObject::Create("Hidden");
    auto* hidden = engine::GameObject::Create("Child", parent->transform())->AddComponent<Listener>();
    // The child itself stays active; only its parent is switched off, and that must be enough to
    // silence it.
    parent->SetActive(false);
    auto* off = engine::GameObject::Create("Off")->AddComponent<Listener>();
    // Here the object is active and only the component is disabled.
    off->SetEnabled(false);

    // The name is accepted in lower case, yet the code is stored in capitals.
    ASSERT_TRUE(LocalizationLibrary::SetLanguage("fa"));
    EXPECT_EQ(shown->told, 1);
    EXPECT_EQ(shown->code, L::Farsi);
    EXPECT_EQ(hidden->told, 0);
    EXPECT_EQ(off->told, 0);
    EXPECT_EQ(engine::CanvasSystem::layoutDirection(), engine::LayoutDirection::RightToLeft);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CURRENT_LANGUAGE"), "FA");

    EXPECT_FALSE(LocalizationLibrary::SetLanguage(26));
    EXPECT_FALSE(LocalizationLibrary::SetLanguage("de"));
    EXPECT_EQ(L::CurrentLanguage(), L::Farsi) << "a language without a table changes nothing";
    // Still one call: the two refused switches told nobody.
    EXPECT_EQ(shown->told, 1);
}

TEST_F(LocalizationLibraryTest, TheRememberedLanguageComesBackAndEnglishWithoutOne) {
    struct Case {
        const char* stored;
        int expected;
    };
    // A null entry means nothing is stored, which is a different case from a stored empty string.
    // Both give English, as does `de`, which has no table.
    const Case cases[] = {{nullptr, L::English}, {"FA", L::Farsi}, {"EN", L::English}, {"de", L::English}, {"", L::English}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::Close();
        // Starting from Farsi means an English result has to come from the restore and not from
        // the language already in use.
        L::SetCurrentLanguage(L::Farsi);
        // Closed again so that nothing stored during the switch to Farsi can be taken for the
        // remembered language.
        engine::PlayerPrefs::Close();
        if (c.stored) engine::PlayerPrefs::SetString("CURRENT_LANGUAGE", c.stored);
        EXPECT_EQ(L::RestoreRememberedLanguage(), c.expected) << (c.stored ? c.stored : "nothing stored");
        EXPECT_EQ(engine::CanvasSystem::layoutDirection() == engine::LayoutDirection::RightToLeft, c.expected == L::Farsi);
    }
}

TEST_F(LocalizationLibraryTest, NumbersStayLeftToRightOnlyInsideRightToLeftText) {
    EXPECT_EQ(L::LeftToRight("2 - 1"), "2 - 1");
    EXPECT_EQ(L::SidePair("2", "1"), "2 - 1");
    L::SetCurrentLanguage(L::Farsi);
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the digits keep their order
    // inside Farsi text.
    EXPECT_EQ(L::LeftToRight("2 - 1"), "\u2066" "2 - 1" "\u2069");
    // The text itself is swapped: inside the isolate `1 - 2` still reads from the left, which puts
    // the first side's 2 on the right.
    EXPECT_EQ(L::SidePair("2", "1"), "\u2066" "1 - 2" "\u2069") << "the first side is on the right";
}

}  // namespace
}  // namespace LocalizationTest
