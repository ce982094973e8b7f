// UTF-8 decoding of good and malformed input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace engine::test {
namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\u06A9\u20AC\U0001F600", U"\u06A9\u20AC\U0001F600"},
        {"\xC3", U"\uFFFD"},                       // truncated at the end
        {"\xE2\x82" "A", U"\uFFFD" "A"},            // truncated before an ASCII byte, which is kept
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong lead bytes never start a sequence
        {"\xE0\x80\xAF", U"\uFFFD"},                // overlong three-byte form
        {"\xED\xA0\x80", U"\uFFFD"},                // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},            // above U+10FFFF
        {"\x80x", U"\uFFFDx"},                      // stray continuation byte
    };
    std::vector<char32_t> out;
    for (const Case& c : cases) {
        Utf8::Decode(c.bytes, out);
        EXPECT_EQ(std::u32string(out.begin(), out.end()), c.expected) << "bytes of size " << c.bytes.size();
    }
}

}  // namespace
}  // namespace engine::test
