// The rules the competitions, menus and match rely on: counts, team indexing, cross references
// and the look names the renderer knows.
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "data/Content.h"

namespace Varnel::Dorvalo {

// One line per broken rule, in the wording of ContentError.h; empty when the catalogue is sound.
std::vector<std::string> CheckContent(const ScriptableObjects::Content& content);

// A number the game can use only within bounds: sizes that drive loops and allocations, indices,
// counts. Every loader refuses a value outside its field's range.
struct ContentRange {
    std::string_view field;  // the key in the file; for lists, the bounds of their length
    double min, max;
    std::string_view unit;
};
// The row of `field`, or null when the field has no range.
const ContentRange* FindContentRange(std::string_view field);
// Empty when `value` lies in the range of `field` (or it has none); else the problem, as in
// "is 1e+39, must lie in 30..60 m".
std::string OutOfRange(std::string_view field, double value);

// Loads and checks the content directory. Prints a one-line summary to `out` and returns 0, or
// prints every error to `err` and returns 1.
int RunContentCheck(const std::string& contentDir, std::ostream& out, std::ostream& err);
int RunContentCheck(const std::string& contentDir);

}  // namespace Varnel::Dorvalo
