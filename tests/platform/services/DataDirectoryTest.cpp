// Data directory: which source wins, and creating it with clear errors.
#include "platform/services/DataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/ScratchDir.h"

using engine::DataDirectory;

namespace {

// Checks how the data directory is chosen and how it is created. Resolve is driven by a table:
// each row supplies an override, a made-up environment and the expected path, and the environment
// reaches Resolve through a lookup function instead of the process's own variables. Create is then
// run on real paths under a scratch directory, where it reports success as a bool and the reason
// for a failure through its error string.
struct ResolveCase {
    const char* name;
    std::string overrideDir;
    std::map<std::string, std::string> environment;
    std::string expected;
};

TEST(DataDirectory, ResolvesInOrderOfPrecedence) {
    const std::map<std::string, std::string> all = {
        {"DORVALO_DATA_DIR", "/own"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const ResolveCase cases[] = {
        {"flag wins", "/flag", all, "/flag"},
        {"own variable next", "", all, "/own"},
        {"xdg next", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/dorvalo"},
        {"home last", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/dorvalo"},
        {"empty values count as unset", "", {{"DORVALO_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/dorvalo"},
        {"relative xdg is ignored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/dorvalo"},
        {"nothing at all", "", {}, ""},
    };
    for (const ResolveCase& c : cases) {
        // Returns nullptr for an unset name and a pointer to "" for an empty one, so Resolve has
        // to treat both as absent. The pointer refers to the string held in the row's map, which
        // outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DataDirectory::Resolve(c.overrideDir, lookup), c.expected) << c.name;
    }
}

TEST(DataDirectory, CreatesMissingParentsAndAcceptsAnExistingDirectory) {
    ScratchDir scratch;
    const std::string nested = scratch.File("a/b/dorvalo");
    std::string error;
    ASSERT_TRUE(DataDirectory::Create(nested, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // The directory now exists, and that must count as success, since a program meets its own
    // directory again on each later start.
    EXPECT_TRUE(DataDirectory::Create(nested, error)) << error;
}

TEST(DataDirectory, ExplainsWhyItCannotCreate) {
    ScratchDir scratch;
    scratch.Write("file", "x");
    std::string error;
    EXPECT_FALSE(DataDirectory::Create(scratch.File("file"), error));
    EXPECT_NE(error.find("cannot create the data directory " + scratch.File("file")), std::string::npos) << error;
    // A regular file stands where a parent directory is needed, so the failure comes from the path
    // above, yet the message must still name the full path asked for.
    EXPECT_FALSE(DataDirectory::Create(scratch.File("file/below"), error));
    EXPECT_NE(error.find(scratch.File("file/below")), std::string::npos) << error;
    EXPECT_FALSE(DataDirectory::Create("", error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

}  // namespace
