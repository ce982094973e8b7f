// Bounded JSON reading: every damaged text is one line naming the file, never a crash.
#include "data/JsonDocument.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

using Varnel::Dorvalo::JsonDocument;

namespace {

// Feeds JsonDocument texts on both sides of its limits for nesting, value count and byte size,
// along with malformed input. Parse() takes text and Read() takes a path; both return success,
// append messages to the caller's error list and take the name to show in them as a separate
// argument. Repeated() builds the long inputs, so that a limit can be met exactly or passed by
// one.
std::string Repeated(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

TEST(JsonDocument, DamagedTextIsOneLineNamingTheFile) {
    // The limit cases go just over where they can: 17 nested objects against 16 levels, and
    // MaxValues zeros plus a last one, which makes MaxValues + 1 elements.
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        // Deep enough to overflow the stack of anything that recurses into it.
        {"deep lists", Repeated("[", 50000) + Repeated("]", 50000), "nest deeper than 16 levels"},
        {"deep objects", Repeated("{\"a\":", 17) + "1" + Repeated("}", 17), "nest deeper than 16 levels"},
        {"number beyond a double", "{\"FieldSize\": [1e400, 0, 30]}", "not valid JSON: "},
        {"negative number beyond a double", "[-1e400]", "not valid JSON: "},
        {"not a number", "[NaN]", "not valid JSON: "},
        {"infinity", "[Infinity]", "not valid JSON: "},
        {"bad UTF-8", "[\"a\xff\xfe\"]", "not valid JSON: "},
        {"overlong UTF-8", "[\"\xc0\xaf\"]", "not valid JSON: "},
        {"cut short", "[{\"Name\": \"Ab", "not valid JSON: "},
        {"too many values", "[" + Repeated("0,", JsonDocument::MaxValues) + "0]", "holds more than 200000 values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        EXPECT_FALSE(JsonDocument::Parse(c.text, "teams.json", errors));
        // This has to be an ASSERT, because the lines below index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match only at the start, so the name must be a prefix and not
        // merely appear somewhere.
        EXPECT_EQ(errors[0].rfind("teams.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
    }
}

TEST(JsonDocument, ContentAtTheLimitsReads) {
    std::vector<std::string> errors;
    EXPECT_TRUE(JsonDocument::Parse(Repeated("[", 16) + Repeated("]", 16), "a.json", errors));
    EXPECT_TRUE(JsonDocument::Parse("[\"فارسی\", 1e38, -0.5]", "a.json", errors));
    EXPECT_TRUE(errors.empty()) << errors[0];
}

TEST(JsonDocument, OversizedFileIsNotRead) {
    ScratchDir dir;
    // A list holding only spaces is valid JSON, so size is the only ground for refusal. The two
    // brackets bring the file to MaxBytes + 2, the figure expected in the message.
    dir.Write("big.json", "[" + std::string(JsonDocument::MaxBytes, ' ') + "]");
    std::vector<std::string> errors;
    EXPECT_FALSE(JsonDocument::Read(dir.File("big.json"), "teams.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = "teams.json: " + std::to_string(JsonDocument::MaxBytes + 2) +
                                 " bytes; a content file may hold at most " + std::to_string(JsonDocument::MaxBytes);
    EXPECT_EQ(errors[0], expected);
}

}  // namespace
