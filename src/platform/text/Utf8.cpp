// UTF-8 decoding with replacement of malformed, overlong and surrogate sequences.
#include "platform/text/Utf8.h"

namespace engine {

namespace {

// Decode reads a lead byte, gathers the continuation bytes it promises, and emits either the code
// point or one replacement character before moving on.
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

char32_t MinimumFor(int length) {
    switch (length) {
        case 2: return 0x80;
        case 3: return 0x800;
        default: return 0x10000;
    }
}

}  // namespace

void Utf8::Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Steps one byte, so the bytes after a bad or cut-off lead are each examined again. The
        // length check also keeps the reads below in bounds.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07. C3 A9 gives 3, then 0xE9.
        char32_t cp = lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool valid = complete && cp >= MinimumFor(length) && cp <= 0x10FFFF &&
                           !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
        // The byte that broke a sequence is not consumed: E2 82 41 gives U+FFFD, then A.
        i += complete ? length : taken;
    }
}

}  // namespace engine
