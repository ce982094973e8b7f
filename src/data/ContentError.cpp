// Formats content errors.
#include "data/ContentError.h"

namespace Varnel::Dorvalo {

// Joins the parts of an error line with ": " and drops the empty ones: without a name the label
// ends at "team 12", and without a field the problem follows the entry directly.
std::string EntryLabel(std::string_view kind, int index, std::string_view name) {
    std::string label = std::string(kind) + " " + std::to_string(index);
    if (!name.empty()) label.append(" \"").append(name).append("\"");
    return label;
}

std::string FieldError(std::string_view file, std::string_view entry, std::string_view field, std::string_view problem) {
    std::string text = std::string(file) + ": " + std::string(entry);
    if (!field.empty()) text.append(": field \"").append(field).append("\"");
    return text.append(": ").append(problem);
}

}  // namespace Varnel::Dorvalo
