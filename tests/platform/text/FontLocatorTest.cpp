// Font discovery: the override directory, nested folders, and the message when fonts are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/text/FontLocator.h"
#include "platform/text/TextEngine.h"
#include "support/ScopedEnv.h"
#include "support/ScratchDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Follows font files from discovery to use: DefaultSearchDirs builds the list of directories,
// Locate looks through them for the needed files, and TextEngine::Create loads what was found. The
// fixture gives each test its own scratch directory and control of the DORVALO_FONT_DIR variable.
// Tests that need real fonts take them from the system directory and are skipped when those are
// missing.
class FontLocatorTest : public ::testing::Test {
protected:
    ScratchDir scratch_;
    // Initialised from scratch_, so it must stay declared after it: members are built in
    // declaration order.
    const fs::path dir_{scratch_.Path()};
    ScopedEnv fontDir_{"DORVALO_FONT_DIR"};
};

TEST_F(FontLocatorTest, MissingFontsNameTheirDebianPackages) {
    // One directory is empty and the other doesn't exist; neither may stop the search from ending
    // in a full report.
    const FontLocator::Result result = FontLocator::Locate({dir_.string(), (dir_ / "absent").string()});
    EXPECT_FALSE(result.Ok());
    for (const char* fragment : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "NotoSansArabic-Regular.ttf",
                                 "NotoSansArabic-Bold.ttf", "fonts-dejavu-core", "fonts-noto-core"}) {
        EXPECT_NE(result.error.find(fragment), std::string::npos) << fragment << " in: " << result.error;
    }
    EXPECT_NE(result.error.find(dir_.string()), std::string::npos) << "the searched directories are named";
}

TEST_F(FontLocatorTest, OverrideDirectoryComesFirstAndIsSearchedDeep) {
    const FontLocator::Result system = FontLocator::Locate({"/usr/share/fonts"});
    if (!system.Ok()) GTEST_SKIP() << "text fonts missing: " << system.error;
    fs::create_directories(dir_ / "nested" / "deeper");
    // Only the Latin font is copied, so the search has to go on to later directories for the
    // others instead of settling on the first directory that holds something.
    fs::copy_file(system.files.latin, dir_ / "nested" / "deeper" / "DejaVuSans.ttf");

    fontDir_.Set(dir_.c_str());
    const std::vector<std::string> dirs = FontLocator::DefaultSearchDirs();
    ASSERT_FALSE(dirs.empty());
    EXPECT_EQ(dirs.front(), dir_.string());
    const FontLocator::Result result = FontLocator::Locate(dirs);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.files.latin, (dir_ / "nested" / "deeper" / "DejaVuSans.ttf").string());
    EXPECT_EQ(result.files.arabic, system.files.arabic) << "the rest still come from the system";
}

TEST_F(FontLocatorTest, OverrideThatIsNotADirectoryIsReportedAndSkipped) {
    fontDir_.Set((dir_ / "nope").c_str());
    // Must exist before DefaultSearchDirs runs, because the message is logged during that call.
    Debug::Capture capture;
    const std::vector<std::string> dirs = FontLocator::DefaultSearchDirs();
    EXPECT_TRUE(capture.Contains("DORVALO_FONT_DIR is not a directory"));
    EXPECT_EQ(std::find(dirs.begin(), dirs.end(), (dir_ / "nope").string()), dirs.end());
    EXPECT_NE(std::find(dirs.begin(), dirs.end(), "/usr/share/fonts"), dirs.end());
}

TEST_F(FontLocatorTest, AFileThatIsNotAFontIsAnError) {
    const FontLocator::Result system = FontLocator::Locate({"/usr/share/fonts"});
    if (!system.Ok()) GTEST_SKIP() << "text fonts missing: " << system.error;
    const fs::path bogus = dir_ / "DejaVuSans-Bold.ttf";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Create opens it.
    std::ofstream(bogus) << "not a font";
    // The other paths stay valid, so the failure can only come from the bold Latin file, and the
    // error has to name that path.
    FontFiles files = system.files;
    files.latinBold = bogus.string();
    std::string error;
    EXPECT_EQ(TextEngine::Create(files, TextEngine::Options{}, error), nullptr);
    EXPECT_NE(error.find(bogus.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
