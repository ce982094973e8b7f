// Bidi embedding levels of one paragraph (FriBidi), with the line-end rule applied line by line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class BidiParagraph {
public:
    // Presentation forms count as strong left-to-right, and a paragraph of them (with no letters
    // to shape) runs left to right whatever is asked: such strings are stored in display order
    // and must come out exactly as they stand.
    void Resolve(const char32_t* text, size_t length, bool forceRightToLeft);

    bool RightToLeft() const { return rightToLeft_; }
    uint8_t Level(size_t index) const { return levels_[index]; }
    // Letters and numbers keep their own face; everything else may borrow a neighbour's.
    bool IsNeutral(size_t index) const;

    // Resets trailing whitespace of the line [start, end) to the paragraph level before reordering.
    void PrepareLine(size_t start, size_t end);

private:
    std::vector<uint32_t> types_;
    std::vector<uint32_t> brackets_;
    std::vector<int8_t> levels_;
    bool rightToLeft_ = false;
};

}  // namespace engine
