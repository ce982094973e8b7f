// The current-language holder: codes 25 and 30 only, names both ways, and the name a record
// shows in each language.
#include <gtest/gtest.h>

#include <string>

#include "localization/CurrentLanguage.h"

namespace {

namespace L = Varnel::Dorvalo::Localization;

// Switches the shared current language, tries a refused code, and checks name lookup in both
// directions, with lookup from a name accepting either letter case.
TEST(CurrentLanguageTest, OnlyEnglishAndFarsiCanBeCurrent) {
    ASSERT_TRUE(L::SetCurrentLanguage(L::Farsi));
    EXPECT_TRUE(L::IsFarsi());
    EXPECT_FALSE(L::SetCurrentLanguage(26));
    EXPECT_EQ(L::CurrentLanguage(), L::Farsi) << "a code without texts changes nothing";
    const std::string english = "Derafsh Kohsar", farsi = "\u062F\u0631\u0641\u0634";
    // Comparing addresses pins that LocalName hands back a reference to one of its arguments, not
    // a copy, so the caller's strings must outlive its use.
    EXPECT_EQ(&L::LocalName(english, farsi), &farsi);
    ASSERT_TRUE(L::SetCurrentLanguage(L::English));
    EXPECT_EQ(&L::LocalName(english, farsi), &english);
}

TEST(CurrentLanguageTest, CodesAndTheirTwoLetterNames) {
    EXPECT_EQ(L::CodeFromName("en"), L::English);
    EXPECT_EQ(L::CodeFromName("FA"), L::Farsi);
    EXPECT_EQ(L::CodeFromName("de"), std::nullopt);
    EXPECT_EQ(L::CodeName(25), "EN");
    EXPECT_EQ(L::CodeName(30), "FA");
    EXPECT_EQ(L::CodeName(7), "");
}

}  // namespace
