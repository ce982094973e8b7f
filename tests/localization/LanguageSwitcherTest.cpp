// The language chooser: the stored language at its first frame, stepping with wrap-around and
// storing, and its configuration errors.
#include <memory>

#include "localization/LanguageSwitcher.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

using L::LanguageSwitcher;
using engine::PlayerPrefs;

// Drives a language switcher wired to a flag image and a name label, and checks the current
// language, the previews, the stored code and the logged errors. The fixture offers English then
// Farsi, starting from English with nothing stored. `Start` opens the stored language and
// `SelectNextLanguage` moves one entry on and stores it. The tests call both directly, without
// running frames.
class LanguageSwitcherTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Switcher");
        switcher = object->AddComponent<LanguageSwitcher>();
        flag = engine::GameObject::Create("Flag")->AddComponent<engine::Image>();
        name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        // The order matters: stepping follows it, so Farsi is the last entry and wraps to English.
        switcher->languageInfos = {{L::English, "English", Flag()}, {L::Farsi, "Farsi", Flag()}};
        switcher->languageFlagPreview = flag;
        switcher->languageNamePreview = name;
    }
    // Every call makes a new sprite, so comparing pointers tells the two flags apart.
    static std::shared_ptr<engine::Sprite> Flag() { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2)); }

    LanguageSwitcher* switcher = nullptr;
    engine::Image* flag = nullptr;
    engine::Text* name = nullptr;
};

TEST_F(LanguageSwitcherTest, TheFirstFrameOpensTheStoredLanguageOrTheFirstOffered) {
    switcher->Start();
    EXPECT_EQ(L::CurrentLanguage(), L::English) << "nothing stored";
    EXPECT_EQ(name->text, "English");
    // The stored value is the language's short code, not the name shown on the label.
    PlayerPrefs::SetString(LanguageSwitcher::CurrentLanguageKey, "FA");
    switcher->Start();
    EXPECT_EQ(L::CurrentLanguage(), L::Farsi);
    EXPECT_EQ(name->text, "Farsi");
    EXPECT_EQ(flag->sprite, switcher->languageInfos[1].flag);
}

TEST_F(LanguageSwitcherTest, NextLanguageWrapsFromTheLastToTheFirstAndIsStored) {
    switcher->Start();
    // Capturing begins after `Start`, so the message found below comes from the step.
    engine::Debug::Capture log;
    switcher->SelectNextLanguage();
    EXPECT_EQ(L::CurrentLanguage(), L::Farsi);
    EXPECT_EQ(PlayerPrefs::GetString(LanguageSwitcher::CurrentLanguageKey), "FA");
    EXPECT_TRUE(log.Contains("Language switched to FA"));
    switcher->SelectNextLanguage();
    EXPECT_EQ(L::CurrentLanguage(), L::English) << "wraps to the first";
    EXPECT_EQ(name->text, "English");
    EXPECT_EQ(PlayerPrefs::GetString(LanguageSwitcher::CurrentLanguageKey), "EN");
}

TEST_F(LanguageSwitcherTest, ConfigurationErrorsStopTheStepWithTheirMessage) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas in the table capture nothing;
        // each works on the switcher it is handed.
        void (*configure)(LanguageSwitcher&);
        void (*run)(LanguageSwitcher&);
        const char* error;
    };
    const Case cases[] = {
        {"current language not offered", [](LanguageSwitcher& s) { s.languageInfos.pop_back(); PlayerPrefs::SetString("CURRENT_LANGUAGE", "FA"); },
         [](LanguageSwitcher& s) { s.Start(); }, "currentLanguage is not found in languageInfos."},
        {"stepping from a language not offered", [](LanguageSwitcher& s) { s.languageInfos.erase(s.languageInfos.begin()); },
         [](LanguageSwitcher& s) { s.SelectNextLanguage(); }, "Selecting Next Language failed."},
        {"no flag preview", [](LanguageSwitcher& s) { s.languageFlagPreview = nullptr; },
         [](LanguageSwitcher& s) { s.Start(); }, "Language flag preview is null."},
        {"no name preview", [](LanguageSwitcher& s) { s.languageNamePreview = nullptr; },
         [](LanguageSwitcher& s) { s.Start(); }, "Language name preview is null."},
    };
    for (const Case& c : cases) {
        // Each case damages its switcher or the stored language, so the next one needs a fresh
        // set.
        SetUp();
        // A marker text: if it survives, the call stopped before it wrote the label.
        name->text = "untouched";
        // Runs before the call under test. In the stepping case English is removed while it is
        // still current, since `Start` has not been called, so the step finds no entry to move on
        // from.
        c.configure(*switcher);
        engine::Debug::Capture log;
        c.run(*switcher);
        EXPECT_TRUE(log.Contains(c.error)) << c.what << ": " << log.Text();
        // The case without a name preview is skipped: its label is detached from the switcher, so
        // unchanged text would prove nothing.
        if (switcher->languageNamePreview) EXPECT_EQ(name->text, "untouched") << c.what << ": the step stopped";
    }
}

}  // namespace
}  // namespace LocalizationTest
